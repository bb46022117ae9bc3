// The bare side of the start-up benchmark: a plain wx program whose main
// window has more than the program's menus (eight menus of sixty items), a
// tool bar and a status bar of four panes, shown at once. It runs until it
// is ended.
#include <wx/artprov.h>
#include <wx/wx.h>

#include <string>

namespace {

class CBareFrameApp : public wxApp {
public:
    bool OnInit() override
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "zirbo", wxDefaultPosition, wxSize(1024, 700));
        auto* bar = new wxMenuBar;
        for (int m = 0; m < 8; ++m) {
            auto* menu = new wxMenu;
            for (int i = 0; i < 60; ++i) {
                const std::string label = "Eintrag " + std::to_string(i) + " von Menü " + std::to_string(m) +
                                          " ...\tCtrl+" + static_cast<char>('A' + i % 26);
                menu->Append(wxID_HIGHEST + m * 100 + i, wxString::FromUTF8(label));
            }
            bar->Append(menu, wxString::FromUTF8("Menü &" + std::to_string(m)));
        }
        frame->SetMenuBar(bar);
        wxToolBar* tools = frame->CreateToolBar();
        const wxArtID art[] = {wxART_NEW, wxART_FILE_OPEN, wxART_FILE_SAVE, wxART_PRINT, wxART_HELP};
        for (int i = 0; i < 5; ++i)
            tools->AddTool(wxID_HIGHEST + 900 + i, "", wxArtProvider::GetBitmap(art[i], wxART_TOOLBAR));
        tools->Realize();
        frame->CreateStatusBar(4);
        frame->Show();
        return true;
    }
};

}  // namespace

wxIMPLEMENT_APP(CBareFrameApp);
