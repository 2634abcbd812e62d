/*
 * Steps the stored picture quality on a tap and puts the new level's name on the button. The label
 * is first filled while the switch is built, so it needs no Start of its own.
 */
#include "content/ui/QualitySetting.h"

#include <string>

#include "content/ui/Widgets.h"
#include "engine/World.h"
#include "meta/Settings.h"

namespace dl {

namespace {
std::string Named(Quality q) {
    return std::string("Quality ") + settings::QualityName(q);
}
}  // namespace

void QualitySetting::Toggle() {
    const Quality next = settings::NextQuality(world().prefs());
    if (label) label->text = Named(next);
}

namespace content {

QualitySetting& AddQualitySetting(GameObject& parent, Vector2 pos) {
    QualitySetting& s = ui::Switch<QualitySetting>(parent, "Quality", pos);
    s.label->text = Named(settings::KeptQuality(parent.world().prefs()));
    return s;
}

}  // namespace content

}  // namespace dl
