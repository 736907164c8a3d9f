// The scrolling banner: a rule text or the next help text, scrolled one
// character every banner tick, and the Banner entry that switches it.
#pragma once

#include "base/FrameView.h"
#include "base/Platform.h"
#include "presentation/FrameModel.h"

namespace quellion {

class Banner {
  public:
    Banner(FrameModel& frame, Platform& platform, FrameView& view)
        : frame_(frame), platform_(platform), view_(view) {}

    // Shows the rule text, or the next help text; the help texts run once,
    // then the banner switches itself off.
    void showNext();
    // One banner-timer step: the caption loses its first character, or the
    // next text comes when it is empty.
    void tick();
    // The Banner entry: on or off, starting from the first text.
    void toggle();
    // Empties the banner's caption.
    void clear();

  private:
    FrameModel& frame_;
    Platform& platform_;
    FrameView& view_;
};

}  // namespace quellion
