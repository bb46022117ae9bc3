// The templates of the tool dialogs: year selection for deleting payroll
// records (264), quick print (400), troubleshooting (167) and the database
// query (411).
#pragma once

void RegisterToolTemplates();
