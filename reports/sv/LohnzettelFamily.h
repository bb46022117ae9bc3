// The wage slips (L16) of the tax office and the social insurance: the
// preparation run, the field providers and the nine print and export
// commands, registered with the main view that serves them. The program
// registers them when it makes its view.
#pragma once

class CMainView;

void RegisterLohnzettelFamily(CMainView& view);
