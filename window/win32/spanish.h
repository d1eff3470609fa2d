// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace cordalia {

// Words of the toolkit's own that the Win32 controls would take from the
// language of Windows. The program speaks Spanish whatever that language
// is, in the words its Qt build takes from Qt's Spanish translation.

// The failure box's one button.
inline constexpr std::wstring_view kAcceptWord = L"Aceptar";

// The fields' context menu, entry by entry, with its access keys and the
// shortcuts it names.
inline constexpr std::wstring_view kUndoEntry = L"&Deshacer\tControl+Z";
inline constexpr std::wstring_view kRedoEntry = L"&Rehacer\tControl+Y";
inline constexpr std::wstring_view kCutEntry = L"Cor&tar\tControl+X";
inline constexpr std::wstring_view kCopyEntry = L"&Copiar\tControl+C";
inline constexpr std::wstring_view kPasteEntry = L"&Pegar\tControl+V";
inline constexpr std::wstring_view kDeleteEntry = L"Borrar";
inline constexpr std::wstring_view kSelectAllEntry = L"Seleccionar todo\tControl+A";

}  // namespace cordalia
