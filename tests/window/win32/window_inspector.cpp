// SPDX-License-Identifier: MIT
// What a test under wine asks of the Win32 side that an X screenshot cannot
// tell: run in the same wine session as a program, it reads the program's
// windows through Win32 as a screen reader's helper would; given a program
// file, it reads what Windows keeps with it.
//
//   window_inspector windows          every visible top-level window of the
//                                     session and its controls, one line each
//   window_inspector menu             whether a context menu is open, and
//                                     its entries where Win32 tells them
//   window_inspector identity <exe>   the version data, the icon's images
//                                     and the manifest of a program file
//
// Lines are "key=value" pairs separated by tabs, in UTF-8.
#include <cstdio>
#include <string>
#include <vector>
#include <windows.h>

namespace {

std::string Utf8(const std::wstring& wide) {
    if (wide.empty()) return {};
    const int count =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(count), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(), count, nullptr, nullptr);
    return out;
}

std::wstring Wide(const char* utf8) {
    const int count = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    std::wstring out(static_cast<std::size_t>(count), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8, -1, out.data(), count);
    out.resize(static_cast<std::size_t>(count > 0 ? count - 1 : 0));
    return out;
}

// A window's text through WM_GETTEXT, which the system carries across
// processes; tabs and line ends are written visibly.
std::string TextOf(HWND window) {
    const auto length = static_cast<int>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const auto copied = static_cast<int>(
        SendMessageW(window, WM_GETTEXT, static_cast<WPARAM>(length + 1), reinterpret_cast<LPARAM>(text.data())));
    text.resize(static_cast<std::size_t>(copied));
    std::string shown;
    for (const char c : Utf8(text)) {
        if (c == '\t') {
            shown += "\\t";
        } else if (c == '\n') {
            shown += "\\n";
        } else if (c == '\r') {
            shown += "\\r";
        } else {
            shown += c;
        }
    }
    return shown;
}

std::string ClassOf(HWND window) {
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return Utf8(name);
}

void Print(const char* kind, HWND window) {
    RECT outer{}, client{};
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    std::printf(
        "%s\thwnd=%p\tclass=%s\ttext=%s\tscreen=%ld,%ld,%ld,%ld\tclient=%ld,%ld,%ld,%ld\tstyle=0x%08lx"
        "\texstyle=0x%08lx\tenabled=%d\tzoomed=%d\tdpi=%u\tid=%ld",
        kind, static_cast<void*>(window), ClassOf(window).c_str(), TextOf(window).c_str(), outer.left, outer.top,
        outer.right, outer.bottom, origin.x, origin.y, client.right, client.bottom,
        static_cast<unsigned long>(GetWindowLongPtrW(window, GWL_STYLE)),
        static_cast<unsigned long>(GetWindowLongPtrW(window, GWL_EXSTYLE)), IsWindowEnabled(window) ? 1 : 0,
        IsZoomed(window) ? 1 : 0, GetDpiForWindow(window), static_cast<long>(GetDlgCtrlID(window)));
    if (ClassOf(window) == "Edit") {
        std::printf("\tlimit=%lu", static_cast<unsigned long>(SendMessageW(window, EM_GETLIMITTEXT, 0, 0)));
    }
    std::printf("\n");
}

BOOL CALLBACK EachChild(HWND child, LPARAM) {
    if (IsWindowVisible(child)) Print("child", child);
    return TRUE;
}

BOOL CALLBACK EachTopLevel(HWND window, LPARAM) {
    if (!IsWindowVisible(window) || ClassOf(window) == "#32769") return TRUE;
    Print("window", window);
    DWORD process = 0;
    const DWORD thread = GetWindowThreadProcessId(window, &process);
    GUITHREADINFO gui{};
    gui.cbSize = sizeof gui;
    if (GetGUIThreadInfo(thread, &gui) && gui.hwndFocus &&
        (gui.hwndFocus == window || IsChild(window, gui.hwndFocus))) {
        Print("focus", gui.hwndFocus);
    }
    EnumChildWindows(window, EachChild, 0);
    return TRUE;
}

int Windows() {
    EnumWindows(EachTopLevel, 0);
    return 0;
}

// The popup menu that is open: its window, and the entries of its menu.
int Menu() {
    HWND popup = FindWindowW(L"#32768", nullptr);
    if (!popup) {
        std::printf("no menu\n");
        return 1;
    }
    std::printf("open\n");
    // Wine keeps a menu's entries with the process that made it; Windows
    // hands them to any process that asks.
    const auto menu = reinterpret_cast<HMENU>(SendMessageW(popup, MN_GETHMENU, 0, 0));
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        wchar_t text[256] = {};
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_STRING;
        item.dwTypeData = text;
        item.cch = 256;
        GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &item);
        std::wstring shown = text;
        for (auto& c : shown) {
            if (c == L'\t') c = L'|';
        }
        std::printf("entry\t%s\t%s\n", (item.fType & MFT_SEPARATOR) ? "-" : Utf8(shown).c_str(),
                    (item.fState & MFS_GRAYED) ? "grey" : "enabled");
    }
    return 0;
}

std::string VersionString(const std::vector<BYTE>& data, const std::wstring& block, const wchar_t* name) {
    void* value = nullptr;
    UINT length = 0;
    const std::wstring path = L"\\StringFileInfo\\" + block + L"\\" + name;
    if (!VerQueryValueW(data.data(), path.c_str(), &value, &length) || length == 0) return "(none)";
    return Utf8(static_cast<const wchar_t*>(value));
}

#pragma pack(push, 2)
struct GroupIconEntry {
    BYTE width, height, colours, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

int Identity(const wchar_t* file) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file, &ignored);
    if (size == 0) {
        std::printf("no version data\n");
        return 1;
    }
    std::vector<BYTE> data(size);
    GetFileVersionInfoW(file, 0, size, data.data());
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length);
    std::printf("fixed\tfile=%u.%u.%u.%u\tproduct=%u.%u.%u.%u\tos=0x%lx\ttype=%lu\n", HIWORD(fixed->dwFileVersionMS),
                LOWORD(fixed->dwFileVersionMS), HIWORD(fixed->dwFileVersionLS), LOWORD(fixed->dwFileVersionLS),
                HIWORD(fixed->dwProductVersionMS), LOWORD(fixed->dwProductVersionMS), HIWORD(fixed->dwProductVersionLS),
                LOWORD(fixed->dwProductVersionLS), fixed->dwFileOS, fixed->dwFileType);
    struct Translation {
        WORD language, codePage;
    }* translations = nullptr;
    VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translations), &length);
    for (UINT i = 0; i < length / sizeof(Translation); ++i) {
        wchar_t block[16];
        swprintf(block, 16, L"%04X%04X", translations[i].language, translations[i].codePage);
        std::printf("translation\t0x%04X\t%u\n", translations[i].language, translations[i].codePage);
        for (const wchar_t* name : {L"CompanyName", L"FileDescription", L"FileVersion", L"InternalName",
                                    L"LegalCopyright", L"OriginalFilename", L"ProductName", L"ProductVersion"}) {
            std::printf("string\t%s\t%s\n", Utf8(name).c_str(), VersionString(data, block, name).c_str());
        }
    }

    HMODULE module = LoadLibraryExW(file, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!module) {
        std::printf("cannot load\n");
        return 1;
    }
    if (HRSRC group = FindResourceW(module, L"IDI_ICON1", RT_GROUP_ICON)) {
        const auto* header = static_cast<const WORD*>(LockResource(LoadResource(module, group)));
        const auto* entries = reinterpret_cast<const GroupIconEntry*>(header + 3);
        for (WORD i = 0; i < header[2]; ++i) {
            std::printf("icon\t%ux%u\t%u bits\n", entries[i].width ? entries[i].width : 256u,
                        entries[i].height ? entries[i].height : 256u, entries[i].bitCount);
        }
    } else {
        std::printf("no icon\n");
    }
    if (HRSRC manifest = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24))) {
        const auto* text = static_cast<const char*>(LockResource(LoadResource(module, manifest)));
        const std::string xml(text, SizeofResource(module, manifest));
        std::printf("manifest\t%s\n", xml.c_str());
    } else {
        std::printf("no manifest\n");
    }
    FreeLibrary(module);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "windows" && argc == 2) return Windows();
    if (mode == "menu" && argc == 2) return Menu();
    if (mode == "identity" && argc == 3) return Identity(Wide(argv[2]).c_str());
    std::fputs("usage: window_inspector windows | menu | identity <program.exe>\n", stderr);
    return 2;
}
