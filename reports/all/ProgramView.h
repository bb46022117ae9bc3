// The program's main view: the view of reports/ (CMainView) with the report
// families and commands of the layers above it, reports/sv and
// reports/payments. This folder is the one layer that knows all three; the
// program's entry point and every test that runs the program's view make
// it here.
#pragma once

#include "platform/ui/View.h"

#include <memory>

class CMainDoc;
class CMainView;

// The view of the program's document template (CMainDocTemplate).
std::unique_ptr<CView> MakeMainView(CMainDoc* document);
// Adds the field families and commands of reports/sv and reports/payments
// to a view made otherwise (a benchmark's own view); once per view.
void AddSvAndPaymentFamilies(CMainView& view);
