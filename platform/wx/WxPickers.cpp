// The file and folder pickers of the wx host. The program writes its file
// filters as pairs ending in "|" (platform/ui/FileFilter.h); the toolkit
// wants the pairs without the closing bar, so they are rebuilt here. A save
// dialog adds the extension of the chosen filter to a name typed without
// one, and asks before an existing file is replaced, for the name as it
// will be written. A picker waits for the user: it shows the normal pointer
// even while the program is busy (the restore asks for its target while it
// holds the wait cursor), as the pickers of an idle program do.
#include "platform/wx/WxHostImpl.h"

#include "platform/ui/Afx.h"
#include "platform/ui/FileFilter.h"
#include "platform/ui/WinApp.h"

#include <functional>

namespace {

wxString ToolkitWildcard(const std::vector<FileFilterEntry>& filter)
{
    if (filter.empty())
        return wxFileSelectorDefaultWildcardStr;
    std::string wildcard;
    for (const FileFilterEntry& entry : filter) {
        if (!wildcard.empty())
            wildcard += "|";
        wildcard += entry.description + "|";
        for (std::size_t i = 0; i < entry.patterns.size(); ++i)
            wildcard += (i ? ";" : "") + entry.patterns[i];
    }
    return W(wildcard);
}

// The file dialog on screen while it is shown.
class CShownFileDialog {
public:
    CShownFileDialog(wxFileDialog*& slot, wxFileDialog* dlg) : m_slot(slot) { m_slot = dlg; }
    ~CShownFileDialog() { m_slot = nullptr; }

private:
    wxFileDialog*& m_slot;
};

// The name in the field of a save dialog on screen: the last part of the
// path the dialog would return now.
std::string NameField(const wxFileDialog& dlg)
{
    return U(wxFileName(dlg.GetPath()).GetFullName());
}

}  // namespace

bool SettleUntil(const std::function<bool()>& done, int ms)
{
    const wxLongLong end = wxGetLocalTimeMillis() + ms;
    while (!done()) {
        if (wxGetLocalTimeMillis() >= end)
            return false;
        wxTheApp->Yield(true);
        wxMilliSleep(20);
    }
    return true;
}

void Settle()
{
    SettleUntil([] { return false; }, 300);
}

std::optional<std::string> CWxHost::PromptFileName(CWnd* owner, const FileDialogDesc& request)
{
    const std::vector<FileFilterEntry> filter = ParseFileFilter(request.filter);
    const long style = request.open ? (wxFD_OPEN | wxFD_FILE_MUST_EXIST) : wxFD_SAVE;
    std::string folder = request.initialFolder;
    std::string name = request.fileName;
    for (;;) {
        wxFileDialog dlg(owner ? m->Widget(*owner) : nullptr, W(request.title), W(folder), W(name),
                         ToolkitWildcard(filter), style);
        int answer;
        {
            CShownFileDialog shown(m->fileDialog, &dlg);
            const wxBusyCursorSuspender normalPointer;
            answer = AfxWaitIn([&] { return dlg.ShowModal(); });
        }
        if (answer != wxID_OK)
            return std::nullopt;
        if (request.open)
            return U(dlg.GetPath());
        const std::string path = WithFilterExtension(U(dlg.GetPath()), filter, dlg.GetFilterIndex(), request.defaultExt);
        if (!wxFileName::Exists(W(path)))
            return path;
        wxMessageDialog replace(owner ? m->Widget(*owner) : nullptr,
                                W("Die Datei '" + path + "' existiert bereits!\nSoll Sie überschrieben werden?"),
                                W(AfxGetAppName()), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
        if (AfxWaitIn([&] { return replace.ShowModal(); }) == wxID_YES)
            return path;
        const wxFileName shown(W(path));
        folder = U(shown.GetPath());
        name = U(shown.GetFullName());
    }
}

std::optional<std::string> CWxHost::BrowseForFolder(CWnd* owner, const FolderDialogDesc& request)
{
    wxDirDialog dlg(owner ? m->Widget(*owner) : nullptr, W(request.prompt), W(request.initialFolder));
    const wxBusyCursorSuspender normalPointer;
    if (AfxWaitIn([&] { return dlg.ShowModal(); }) != wxID_OK)
        return std::nullopt;
    return U(dlg.GetPath());
}

bool CWxHost::UserAnswerFileDialog(const std::string& typed, int msPerKey)
{
    if (m->answeringFileDialog)
        return false;
    m->answeringFileDialog = true;
    struct CAnswered {
        bool& flag;
        ~CAnswered() { flag = false; }
    } answered{m->answeringFileDialog};

    // The keys go to the dialog only once it is on screen and has the
    // keyboard: it is raised and given a moment first.
    if (!HasFileDialog() || !m->fileDialog->HasFlag(wxFD_SAVE))
        return false;
    wxFileDialog* dlg = m->fileDialog;
    const auto shown = [this, dlg] { return m->fileDialog == dlg && dlg->IsShown(); };
    // A name is read back from the name field, a path typed whole from the
    // path the dialog would return.
    const bool path = typed.find('/') != std::string::npos;
    const auto arrived = [&] { return (path ? U(dlg->GetPath()) : NameField(*dlg)) == typed; };
    wxUIActionSimulator user;
    // Typed key by key the text must arrive at the first go: a field that
    // changes what a person types is a fault to be seen.
    const int attempts = msPerKey > 0 ? 1 : 3;
    for (int attempt = 0; attempt < attempts && shown() && !arrived(); ++attempt) {
        dlg->Raise();
        Settle();
        dlg->SetFilename(wxString());
        if (attempt < 2 && msPerKey > 0) {
            const wxString keys = W(typed);
            for (const wxUniChar key : keys) {
                user.Text(wxString(key).utf8_str());
                SettleUntil([] { return false; }, msPerKey);
            }
        } else if (attempt < 2) {
            user.Text(typed.c_str());
        } else if (path) {
            dlg->SetPath(W(typed));
        } else {
            dlg->SetFilename(W(typed));
        }
        SettleUntil([&] { return !shown() || arrived(); }, 1500);
    }
    if (!shown() || !arrived())
        return false;
    // The name field completes what was typed after a moment; Enter before
    // that only closes the completion.
    Settle();
    for (int attempt = 0; attempt < 2 && shown(); ++attempt) {
        user.Char(WXK_RETURN);
        SettleUntil([&] { return !shown(); }, 2000);
    }
    if (shown()) {
        // The keyboard did not reach the dialog: its OK button.
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        ok.SetEventObject(dlg);
        dlg->GetEventHandler()->ProcessEvent(ok);
    }
    return !shown();
}

bool CWxHost::HasFileDialog() const
{
    return m->fileDialog && m->fileDialog->IsShown();
}

bool CWxHost::UserCancelFileDialog()
{
    wxFileDialog* dlg = m->fileDialog;
    if (!dlg || !dlg->IsShown() || !dlg->IsModal())
        return false;
    dlg->EndModal(wxID_CANCEL);
    return true;
}
