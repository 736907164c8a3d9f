// The switches under the grid.
#include "engine/Switches.h"

namespace quellion {

// A tag of 1 means on and any other value counts as off, so the else branch switches gravity on.
void Switches::toggleGravity() {
    auto& s = ctx_.state.toggles;
    Options& o = ctx_.options;
    if (s.GravityTag == 1) {
        s.GravityTag = 0;
        o.selectItem(Opt::Gravity, 0);
        s.GravityDir = o.text(Opt::lGravity);
    } else {
        s.GravityTag = 1;
        // The direction is read before item 1 is selected and written back to the label
        // afterwards, so the label keeps that direction.
        s.GravityDir = o.text(Opt::lGravity);
        o.selectItem(Opt::Gravity, 1);
        o.setText(Opt::lGravity, s.GravityDir);
    }
    ctx_.frameView.frameChanged(FramePart::Strip);
}

void Switches::switchGravityOn() {
    // Forcing the tag to 0 makes the toggle below always take its switching-on branch.
    ctx_.state.toggles.GravityTag = 0;
    toggleGravity();
}

void Switches::toggleMagnetism() {
    auto& s = ctx_.state.toggles;
    s.MagneticTag = s.MagneticTag == 1 ? 0 : 1;
    ctx_.frameView.frameChanged(FramePart::Strip);
}

void Switches::toggleDeflections() {
    auto& s = ctx_.state.toggles;
    s.DeflectionsTag = s.DeflectionsTag == 1 ? 0 : 1;
    ctx_.frameView.frameChanged(FramePart::Strip);
}

}  // namespace quellion
