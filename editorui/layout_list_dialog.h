#pragma once
// What the tile format dialog and the map property dialog share: the size edits with their
// spin buttons, the layout list with its combo box of items, Add and DEL, and the optional
// header text whose byte count is kept in step with it.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <QString>

#include "appframe/template_dialog.h"

class QComboBox;
class QListWidget;

namespace editorui {

class CLayoutListDlg : public appframe::TemplateDialog {
 public:
  std::int32_t width;
  std::int32_t height;
  std::int8_t itemCount = 0;              // 0..127
  std::array<std::uint8_t, 256> items{};  // the first itemCount bytes are the layout
  std::string header;                     // bytes in the Korean code page
  std::int32_t headerLength;              // bytes in `header`
  bool useHeader = false;
  bool sizeLocked;

  // Inserts the combo box's item after the selected entry, or appends it when none is
  // selected; the selection stays. Does nothing when the list is full (kMaxItems).
  void OnAdd();
  // Removes the selected entry; afterwards none is selected.
  void OnDel();
  // Reads the fields back and enables the header edits as the check box says.
  void OnHeaderCheck();
  // Follows a change of the header text: byte count, cut to kHeaderMaxBytes, or undone when
  // the fields cannot be read back.
  void OnChangeHeaderText();

  // The list entry for `code`; a readable placeholder for a code the combo box lacks.
  QString ItemText(int code) const;

 protected:
  struct SpinRange {
    int min;
    int max;
  };

  // `codes` are taken up to the first byte with its high bit set, at most kMaxItems of them;
  // null gives an empty list. `itemTexts` fill the combo box, position = code.
  CLayoutListDlg(const appframe::DialogTemplate& dialogTemplate, std::vector<QString> itemTexts,
                 SpinRange spinRange, std::string headerText, std::int32_t width,
                 std::int32_t height, const std::uint8_t* codes, bool sizeLocked,
                 appframe::UserPrompts& messages, QWidget* parent);

  bool OnInitDialog() override;
  // The last exchange steps, common to both dialogs: byte count, header text, check box.
  void ExchangeHeader(appframe::DataExchange& dx);

 private:
  void CopyCodes(const std::uint8_t* codes);
  void ConnectHandlers();
  void EnableHeaderEdits(bool enable);
  QListWidget* list() const;
  QComboBox* combo() const;
  int SelectedEntry() const;

  std::vector<QString> itemTexts_;
  SpinRange spinRange_;
};

}  // namespace editorui
