#pragma once
// The toolbar pictures of "실행 취소" and "다시 실행", the same in both editors.

#include "appframe/button_pictures.h"

namespace editorui {

const appframe::ButtonPicture& UndoPicture();
const appframe::ButtonPicture& RedoPicture();

}  // namespace editorui
