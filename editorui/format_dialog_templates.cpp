/*
 * Declares the control layouts of two dialogs as constant tables. Each row pairs a control's id
 * and kind with its text, four layout numbers and style flags. The tile format dialog and the map
 * property dialog share control ids and the header controls with their texts, so code that drives
 * one finds the same controls in the other. Only the tile format table has the attribute size
 * radio buttons.
 */
#include "editorui/format_dialog_templates.h"

#include <QtGlobal>

#include "editorui/format_dialog_ids.h"

namespace editorui {
namespace {

using appframe::ControlKind;
using appframe::ControlTemplate;
using enum appframe::ControlStyle;
// These short aliases keep each table row on one line.
constexpr int kOk = appframe::kIdOk;
constexpr int kCancel = appframe::kIdCancel;
constexpr int kNone = appframe::kNoId;
constexpr auto kPush = ControlKind::PushButton;
constexpr auto kEdit = ControlKind::Edit;
constexpr auto kSpin = ControlKind::SpinButton;
constexpr auto kRadio = ControlKind::RadioButton;
constexpr auto kCheck = ControlKind::CheckBox;
constexpr auto kList = ControlKind::ListBox;
constexpr auto kCombo = ControlKind::DropDownList;
constexpr auto kLabel = ControlKind::Label;
constexpr auto kFrame = ControlKind::GroupBox;

// Both header edits start disabled. The length edit is also read-only and numeric, while the
// header edit takes several lines and scrolls vertically.
constexpr std::uint32_t kHeaderLengthStyle = kTabStop | kReadOnly | kNumber | kDisabled;
constexpr std::uint32_t kHeaderStyle = kTabStop | kMultiLine | kVScroll | kDisabled;
// This text is marked for translation and kept in its source language. The same check box text is
// used in both dialogs.
constexpr const char* kUseHeaderText =
    QT_TRANSLATE_NOOP("editorui", "파일 제일 처음에 들어가는 문자열");

// Only the texts wrapped in QT_TRANSLATE_NOOP are marked for translation; the English texts such
// as "OK", "Add" and "X Size" are not.
constexpr ControlTemplate kTileFormatControls[] = {
    {kOk, kPush, "OK", 139, 70, 32, 14, kTabStop | kDefault},
    {kCancel, kPush, "Cancel", 139, 87, 32, 14, kTabStop},
    {kIdDel, kPush, " DEL", 139, 104, 32, 12, kTabStop},
    {kIdAdd, kPush, "Add", 139, 119, 32, 12, kTabStop},
    {kIdWidth, kEdit, "", 32, 8, 29, 12, kTabStop | kNumber},
    {kIdWidthSpin, kSpin, "", 61, 8, 8, 12, kArrowKeys},
    {kIdHeight, kEdit, "", 99, 8, 29, 13, kTabStop},
    {kIdHeightSpin, kSpin, "", 128, 8, 8, 13, kArrowKeys},
    {kIdAttr1Byte, kRadio, "1 byte", 18, 41, 27, 10, kGroup},
    {kIdAttr2Byte, kRadio, "2 byte", 55, 41, 27, 10, 0},
    {kIdAttr4Byte, kRadio, "4 byte", 92, 41, 27, 10, 0},
    {kIdItemList, kList, "", 7, 69, 128, 47, kTabStop | kNotify | kVScroll},
    {kIdItemCombo, kCombo, "", 7, 120, 128, 47, kTabStop | kVScroll},
    {kIdHeaderLength, kEdit, "", 35, 145, 23, 12, kHeaderLengthStyle},
    {kIdHeader, kEdit, "", 7, 159, 164, 25, kHeaderStyle},
    {kNone, kLabel, "X Size", 7, 9, 20, 10, 0},
    {kNone, kLabel, "Y Size", 74, 9, 21, 9, 0},
    {kNone, kFrame, QT_TRANSLATE_NOOP("editorui", " 타일 속성"), 7, 31, 128, 23, 0},
    {kNone, kLabel, "File Format", 7, 58, 128, 8, 0},
    {kIdUseHeader, kCheck, kUseHeaderText, 7, 135, 164, 8, kTabStop},
    {kNone, kLabel, QT_TRANSLATE_NOOP("editorui", "문자수"), 7, 146, 25, 8, 0},
    {kNone, kLabel, "Byte", 60, 147, 16, 8, 0},
};

// This table has the same shape as the tile format one, but without the three attribute radio
// buttons and their frame. It has Width and Height labels where the tile dialog has X Size and Y
// Size, and its controls sit at other positions.
constexpr ControlTemplate kMapPropertyControls[] = {
    {kOk, kPush, "OK", 123, 35, 32, 14, kTabStop | kDefault},
    {kCancel, kPush, "Cancel", 123, 52, 32, 14, kTabStop},
    {kNone, kLabel, "Width", 7, 8, 19, 10, 0},
    {kNone, kLabel, "Height", 64, 8, 22, 10, 0},
    {kIdWidth, kEdit, "", 28, 7, 25, 12, kTabStop},
    {kIdWidthSpin, kSpin, "", 52, 7, 8, 12, kArrowKeys},
    {kIdHeight, kEdit, "", 89, 7, 25, 12, kTabStop},
    {kIdHeightSpin, kSpin, "", 114, 7, 7, 12, kArrowKeys},
    {kIdDel, kPush, " DEL", 123, 69, 32, 12, kTabStop},
    {kIdAdd, kPush, "Add", 123, 84, 32, 12, kTabStop},
    {kIdItemList, kList, "", 7, 34, 113, 47, kTabStop | kNotify | kVScroll},
    {kIdItemCombo, kCombo, "", 7, 85, 113, 47, kTabStop | kVScroll},
    {kIdHeaderLength, kEdit, "", 35, 110, 23, 12, kHeaderLengthStyle},
    {kIdHeader, kEdit, "", 7, 124, 148, 25, kHeaderStyle},
    {kNone, kLabel, "File Format", 7, 23, 114, 8, 0},
    {kIdUseHeader, kCheck, kUseHeaderText, 7, 100, 148, 8, kTabStop},
    {kNone, kLabel, QT_TRANSLATE_NOOP("editorui", "문자수"), 7, 111, 25, 8, 0},
    {kNone, kLabel, "Byte", 60, 112, 16, 8, 0},
};

}  // namespace

// Binds each id from format_dialog_ids.h and a caption to its control table; the rest of the
// dialog code refers only to these two templates.
const appframe::DialogTemplate kTileFormatTemplate = {
    kTileFormatTemplateId, "Config", 178, 191, "System", 10, kTileFormatControls};
const appframe::DialogTemplate kMapPropertyTemplate = {
    kMapPropertyTemplateId, "Map Property", 162, 156, "System", 10, kMapPropertyControls};

}  // namespace editorui
