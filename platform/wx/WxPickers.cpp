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

}  // namespace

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
        const std::string path =
            WithFilterExtension(U(dlg.GetPath()), filter, dlg.GetFilterIndex(), request.defaultExt);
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
