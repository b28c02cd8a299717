#pragma once
// The toolkit's own words (message box buttons, file dialogs) in Korean, like the rest of the
// program, whatever the desktop's language.

class QCoreApplication;

namespace appframe {

// False when the translation is not installed; the toolkit then keeps its English words.
bool InstallKoreanQtTexts(QCoreApplication& application);

}  // namespace appframe
