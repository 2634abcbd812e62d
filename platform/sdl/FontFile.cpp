/*
 * Finds a font file for the text by asking fontconfig for a match, then trying a fixed list of
 * paths. The caller's opens test has the last word on every candidate, so a match that will not
 * open falls through to the list. Rejected candidates build up in one string, which becomes the
 * error if nothing opens.
 */
#include "platform/sdl/FontFile.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <optional>

namespace dl::sdl {

namespace {

// What fontconfig's configuration (FONTCONFIG_FILE, the system's, the user's) matches, if anything.
// Its config is built and dropped here: the lookup runs once, on a thread of the window's opening.
std::optional<std::string> Matched(const std::string& pattern) {
    // Declared before the patterns, so it is destroyed after them.
    std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    if (!config) return std::nullopt;
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> want(
        FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())), FcPatternDestroy);
    if (!want) return std::nullopt;
    // Matching expects both substitutions first: the configuration's rules, then defaults for
    // whatever the pattern leaves unset.
    FcConfigSubstitute(config.get(), want.get(), FcMatchPattern);
    FcDefaultSubstitute(want.get());
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> got(
        FcFontMatch(config.get(), want.get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!got || FcPatternGetString(got.get(), FC_FILE, 0, &file) != FcResultMatch || !file)
        return std::nullopt;
    // The string behind file belongs to got, which is freed on return, so the path is copied out.
    return std::string(reinterpret_cast<const char*>(file));
}

}  // namespace

Result<std::string> FindFont(const FontSearch& search, const std::function<bool(const std::string&)>& opens) {
    std::string tried;
    if (auto matched = Matched(search.pattern)) {
        if (opens(*matched)) return Result<std::string>::Ok(*matched);
        tried = "fontconfig's match " + *matched + " does not open";
    } else {
        tried = "fontconfig knows no font";
    }
    for (const std::string& path : search.fallbacks) {
        // Order is preference: the first path that opens ends the search.
        if (opens(path)) return Result<std::string>::Ok(path);
        tried += ", nor is there " + path;
    }
    return Result<std::string>::Fail("text: no font to draw with (" + tried +
                                     "); install a scalable sans-serif font such as DejaVu Sans, or "
                                     "fontconfig and its configuration");
}

}  // namespace dl::sdl
