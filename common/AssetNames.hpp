// The pictures and sounds that several screens and widgets share, by file name. A name that
// only one file uses stays beside its use (or in that screen's layout table). The spellings,
// spaces included, are the artwork's own.
#pragma once

namespace lumesca::assets {

// The click of every button of the front screens and of the settings drawer.
inline constexpr const char* kClick = "other button.mp3";
// The tap of the play scenes' category and tool strips.
inline constexpr const char* kTapButton = "tap button.mp3";
// The frame drawn over the title, the character choice and the level choice.
inline constexpr const char* kScreenBorder = "Main_Bg_Border.png";
// The share picture, saved in the writable folder under this bare name; the host looks for
// it there.
inline constexpr const char* kSharePicture = "Image_Save.png";

}  // namespace lumesca::assets
