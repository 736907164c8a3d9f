// The pictures of the four toggles under the grid: the state's bitmap from
// the data folder with its caption (or the gravity arrow) written on it.
#pragma once

#include <QImage>
#include <QString>

namespace quellion::ui {

enum class Toggle { Gravity, Magnetic, Deflections, Musik };

// Size of a toggle as laid out.
constexpr int kToggleWidth = 43;
constexpr int kToggleHeight = 15;

// The picture of a toggle in a state: 0 off and 1 on for Gravity, Magnetic
// and Deflections; for Musik -1 off and 0.. the track. gravityDir is the
// gravity direction text ("Down", "Up", "Left", "Right") the arrow points to;
// for Musik it is the track's title, written beside the note (without one
// the track's letter, "A" for the first).
// A missing bitmap gives the caption on an empty, transparent picture.
QImage TogglePicture(const QString& qnFolder, Toggle toggle, int state,
                     const QString& gravityDir = QString());

}  // namespace quellion::ui
