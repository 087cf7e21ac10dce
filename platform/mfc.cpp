// The framework stand-ins: string array, save dialog and message boxes, each
// dialog and box shown as one line ("qvhost: ...") and answered from the
// session's scripted user.
#include "platform/mfc.h"

#include "platform/session.h"

namespace {

// One line per box: control characters of the text are escaped so that a
// box never spans lines.
std::string one_line(const char* text) {
    // A null text gives an empty line; other control characters become '?', while bytes from 0x20
    // up pass through unchanged.
    std::string out;
    for (const char* p = text ? text : ""; *p; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else if (c < 0x20) out += '?';
        else out += static_cast<char>(c);
    }
    return out;
}

const char* icon_name(UINT type) {
    // The low four bits carry the buttons and the next four the icon: MB_YESNO|MB_ICONQUESTION is
    // 0x24, which masks to 0x20, "question".
    switch (type & 0xF0) {
        case MB_ICONSTOP: return "error";
        case MB_ICONQUESTION: return "question";
        case MB_ICONEXCLAMATION: return "warning";
        case MB_ICONINFORMATION: return "information";
        default: return "plain";
    }
}

// Shows the box and gives its result: Yes/No boxes take the next answer.
int box(const std::string& caption, const char* text, UINT type) {
    auto& user = qv::session().user;
    std::string line = "qvhost: box";
    if (!caption.empty()) line += " \"" + one_line(caption.c_str()) + "\"";
    line += std::string(" (") + icon_name(type) + ((type & 0xF) == MB_YESNO ? ", yes/no): " : "): ");
    line += one_line(text);
    int result = IDOK;
    // Answers are taken front first; once the list is empty, every Yes/No box gets default_answer.
    // Other boxes return IDOK and take no answer.
    if ((type & 0xF) == MB_YESNO) {
        bool yes = user.default_answer;
        if (!user.answers.empty()) {
            yes = user.answers.front();
            user.answers.pop_front();
        }
        line += yes ? " -> yes" : " -> no";
        result = yes ? IDYES : IDNO;
    }
    // The line is shown after the answer is chosen so that it carries the result.
    qv::show_line(line);
    return result;
}

}  // namespace

int CStringArray::Add(const CString& s) {
    items_.push_back(s);
    // The result is the 0-based index of the new element.
    return static_cast<int>(items_.size()) - 1;
}

const CString& CStringArray::GetAt(int i) const {
    if (i < 0 || i >= GetSize()) throw CInvalidArgException();
    return items_[static_cast<size_t>(i)];
}

CFileDialog::CFileDialog(BOOL open_dialog, const char* default_ext, const char* file_name, DWORD flags,
                         const char* filter, CWnd*, DWORD, BOOL)
    : open_(open_dialog != 0),
      default_ext_(default_ext ? default_ext : ""),
      file_name_(file_name ? file_name : ""),
      filter_(filter ? filter : ""),
      flags_(flags) {}

// Every dialog, open or save, is answered with the same save_path, and the path is not consumed,
// so later dialogs get it too.
int CFileDialog::DoModal() {
    const auto& answer = qv::session().user.save_path;
    std::string line = std::string("qvhost: dialog ") + (open_ ? "open" : "save") + " \"" +
                       one_line(file_name_.c_str()) + "\" (" + one_line(default_ext_.c_str());
    if (flags_ & OFN_OVERWRITEPROMPT) line += ", overwrite prompt";
    if (flags_ & OFN_HIDEREADONLY) line += ", no read-only box";
    line += ")";
    if (!answer) {
        qv::show_line(line + " -> cancel");
        return IDCANCEL;
    }
    // GetPathName and the other getters read path_, which stays empty unless DoModal returned
    // IDOK.
    path_ = *answer;
    qv::show_line(line + " -> " + one_line(path_.c_str()));
    return IDOK;
}

CString CFileDialog::GetPathName() const { return path_; }

CString CFileDialog::GetFileName() const {
    size_t slash = path_.rfind('/');
    return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

// For example, "/tmp/a.stpnc" gives "/tmp", "/a" gives "/" and "a" gives "".
CString CFileDialog::GetFolderPath() const {
    size_t slash = path_.rfind('/');
    if (slash == std::string::npos) return CString();
    return slash == 0 ? CString("/") : CString(path_.substr(0, slash));
}

// With an empty caption the line leaves the caption out; the help id is ignored.
int AfxMessageBox(const char* text, UINT type, UINT) { return box("", text, type); }

int MessageBoxA(HWND, const char* text, const char* caption, UINT type) {
    return box(caption ? caption : "", text, type);
}
