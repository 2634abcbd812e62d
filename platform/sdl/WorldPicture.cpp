/*
 * Draws one picture of the world per call of DrawWorld, with GL objects that OpenPicture readies
 * beforehand. The world is posed, then gathered into the collector, and the scene and the UI both
 * draw from that one collection. What the post chain's Begin returns decides the route: through
 * the chain at its own picture size, ended by Finish, or straight into the target at full size.
 */
#include "platform/sdl/WorldPicture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/PostProcessing.h"
#include "engine/PrefKeys.h"
#include "engine/World.h"
#include "platform/sdl/FrameCollector.h"
#include "platform/sdl/GlyphAtlas.h"
#include "platform/sdl/LightSmoother.h"
#include "platform/sdl/PostChain.h"
#include "platform/sdl/QuadBatch.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/UIRenderer.h"

namespace dl::sdl {

Status OpenPicture(GLApi& gl, GlyphAtlas& atlas, QuadBatch& batch, const PictureParts& parts,
                   int glyphPixels) {
    // Each step runs only while the ones before it succeeded, so the status returned is that of
    // the first failure. The atlas and the batch come first because the scene and the UI are
    // handed both.
    Status ready = atlas.Open(gl, glyphPixels);
    if (ready) ready = batch.Init(gl);
    if (ready) ready = parts.scene.Init(gl, atlas, batch);
    if (ready) ready = parts.post.Init(gl);
    if (ready) ready = parts.ui.Init(gl, atlas, batch);
    return ready;
}

void DrawWorld(World& world, const PictureParts& parts, int width, int height, bool steady) {
    world.PoseForDrawing();
    parts.collector.Collect(world);
    // Static, so the key's string is built once and not for each frame.
    static const std::string kToneDown = keys::kReducedEffects;
    const bool toneDown = world.prefs().GetInt(kToneDown) == 1;
    if (toneDown)
        parts.lights.Apply(parts.collector.lights(), world.time().time);
    else
        parts.lights.Reset();
    const PostProcessing* pp = world.renderSettings().postProcessing;
    if (parts.post.Begin(width, height, pp, toneDown, steady)) {
        const double time = world.time().time;
        const int pictureW = parts.post.pictureWidth(), pictureH = parts.post.pictureHeight();
        SceneRenderer::Pass view;
        if (pp) {
            view.grade = pp->grade();
            view.lut = view.grade ? parts.post.GradeTexture(view.grade) : 0;
            const PostChain::Lens lens = PostChain::LensOf(*pp, toneDown);
            view.bulge = lens.bulge, view.sway = lens.sway;
            // Wrapped each hour because a float loses fractions as it grows: 3601.5 seconds become
            // 1.5. Finish still gets the full double.
            view.time = static_cast<float>(std::fmod(time, 3600.0));
            view.floorHeight = pp->floorHeight;
            if (pp->FloorReflection > 0) {
                // Copied before keepColour and reflectivity are set, so the mirrored pass shares
                // the grade, lens, time and floor height but leaves those two at their defaults.
                SceneRenderer::Pass below = view;
                below.mirror = true;
                parts.scene.Draw(world, parts.collector, pictureW, pictureH, below);
                view.keepColour = true;
                view.reflectivity = std::min(pp->FloorReflection, 1.0f);
            }
        }
        parts.scene.Draw(world, parts.collector, pictureW, pictureH, view);
        parts.post.Finish(time);
    } else {
        // No picture of its own: drawn straight into a target without depth, overlaps as they fall.
        parts.scene.Draw(world, parts.collector, width, height);
    }
    // Drawn after either route and at the target's size, so the UI does not follow the size of the
    // chain's picture.
    parts.ui.Draw(world, parts.collector, width, height);
}

}  // namespace dl::sdl
