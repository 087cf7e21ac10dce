// Stand-ins for the application-framework and window-system calls that the
// plug-in makes: a string and a string array, the save-file dialog and the
// message boxes. The dialog and the boxes are answered by the session's
// scripted user (session.h) and each is shown as one line.
//
// CStringArray checks its index and throws CInvalidArgException on a bad one,
// as the host's framework does; everything else reports through its result.
#pragma once

#include <stdint.h>

#include <exception>
#include <string>
#include <vector>

#include "platform/records.h"

using UINT = unsigned int;
using DWORD = uint32_t;
using BOOL = int;
struct HWND__;
using HWND = HWND__*;
class CWnd;

// Buttons and icons of a box, and its results.
inline constexpr UINT MB_OK = 0x0;
inline constexpr UINT MB_YESNO = 0x4;
inline constexpr UINT MB_ICONSTOP = 0x10;
inline constexpr UINT MB_ICONERROR = MB_ICONSTOP;
inline constexpr UINT MB_ICONQUESTION = 0x20;
inline constexpr UINT MB_ICONEXCLAMATION = 0x30;
inline constexpr UINT MB_ICONINFORMATION = 0x40;
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Flags of the file dialog.
inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x2;
inline constexpr DWORD OFN_HIDEREADONLY = 0x4;

class QV_API CString {
public:
    CString() = default;
    CString(const char* s) : s_(s ? s : "") {}
    CString(std::string s) : s_(std::move(s)) {}
    operator const char*() const { return s_.c_str(); }
    const char* GetString() const { return s_.c_str(); }
    int GetLength() const { return static_cast<int>(s_.size()); }
    bool IsEmpty() const { return s_.empty(); }
    const std::string& str() const { return s_; }

private:
    std::string s_;
};

class QV_API CException : public std::exception {
public:
    const char* what() const noexcept override { return "framework exception"; }
};
class QV_API CInvalidArgException : public CException {
public:
    const char* what() const noexcept override { return "invalid argument"; }
};

class QV_API CStringArray {
public:
    int GetSize() const { return static_cast<int>(items_.size()); }
    int Add(const CString& s);
    void RemoveAll() { items_.clear(); }
    // The element at a 0-based index; throws CInvalidArgException outside.
    const CString& GetAt(int i) const;
    const CString& operator[](int i) const { return GetAt(i); }
    void Copy(const CStringArray& other) { items_ = other.items_; }

private:
    std::vector<CString> items_;
};

class QV_API CFileDialog {
public:
    CFileDialog(BOOL open_dialog, const char* default_ext = nullptr, const char* file_name = nullptr,
                DWORD flags = 0, const char* filter = nullptr, CWnd* parent = nullptr, DWORD size = 0,
                BOOL vista_style = 1);
    // IDOK with the scripted path, or IDCANCEL when the script has none.
    int DoModal();
    CString GetPathName() const;    // the full path as chosen
    CString GetFileName() const;    // its last component
    CString GetFolderPath() const;  // what precedes the last '/', without it ("" when none, "/" for the root)

private:
    bool open_;
    std::string default_ext_, file_name_, filter_;
    DWORD flags_;
    std::string path_;
};

// A framework box; the text is shown, Yes/No boxes take the next scripted answer.
QV_API int AfxMessageBox(const char* text, UINT type = MB_OK, UINT help_id = 0);
// A window-system box with a caption.
QV_API int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type);
