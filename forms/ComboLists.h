// The lookup lists over constant tables of rows {text, key}: the code lists of
// the master data and the payroll options, the academic titles and the bank
// codes. Each list is its table in table order; the texts belong to the
// table. The large tables (titles, bank codes) are generated at build time
// from the public reference data in data/.
#pragma once

#include "forms/ComboTable.h"

struct COMBO_ROW {
    const char* pszText;
    LONG nKey;
};

// A lookup list over one table of rows {text, key}.
class CComboTable : public TKeyedComboTable<COMBO_ROW, &COMBO_ROW::pszText, &COMBO_ROW::nKey> {
protected:
    using TKeyedComboTable::TKeyedComboTable;

    // The text of the key; the empty text (never null) when no row has it.
    const char* FindText(LONG key);
};

// The federal states; keys are the row numbers 0 (Burgenland) to 8 (Wien).
class CBundesland : public CComboTable {
public:
    CBundesland();
};

// Laws of a registration ("Gesetz" of an employment; 99 another law).
class CAnmeldungGesetz : public CComboTable {
public:
    CAnmeldungGesetz();
};

// Services of a free service contract.
class CFreieDNLeistungen : public CComboTable {
public:
    CFreieDNLeistungen();
};

// Reasons of a deregistration.
class CAbmeldungGrund : public CComboTable {
public:
    CAbmeldungGrund();
    using CComboTable::FindText;
    // The text of the reason, the empty text for an unknown key (the
    // deregistration page copies a reason's text).
    const char* GetReasonText(LONG key) { return FindText(key); }
};

// A list of some deregistration reasons, given by their keys, with the texts
// of the deregistration reasons.
class CAbmeldungGrundAuswahl : public TComboTable<LONG> {
public:
    const char* GetText(int row) override;
    LONG GetKey(int row) override;
    BOOL HasKey(LONG key) { return FindKey(key) >= 0; }

protected:
    using TComboTable::TComboTable;
};

// The reasons a work and earnings confirmation for sickness benefit may give.
class CArbeitsEngeltbestaetigungGrundKrankG : public CAbmeldungGrundAuswahl {
public:
    CArbeitsEngeltbestaetigungGrundKrankG();
};

// The reasons a work and earnings confirmation for maternity benefit may give.
class CArbeitsEngeltbestaetigungGrundWochG : public CAbmeldungGrundAuswahl {
public:
    CArbeitsEngeltbestaetigungGrundWochG();
};

// Kinds of heavy labour.
class CSchwerarbeitTaetigkeiten : public CComboTable {
public:
    CSchwerarbeitTaetigkeiten();
};

// Kinds of the new-business relief.
class CNeugruendungTyp : public CComboTable {
public:
    CNeugruendungTyp();
};

// Print kinds of the payslip.
class CAuszahlungsnachweisTyp : public CComboTable {
public:
    CAuszahlungsnachweisTyp();
};

// Bookkeeping export formats.
class CFIBUTyp : public CComboTable {
public:
    CFIBUTyp();
};

// Bases of the provisions.
class CRSBMGL : public CComboTable {
public:
    CRSBMGL();
};

// Academic titles written before the name. The list offers titles to choose;
// the employee keeps the title's text, not its key.
class CTitelVorne : public CComboTable {
public:
    CTitelVorne();
    using CComboTable::FindText;
};

// Academic titles written after the name; keys are the row numbers.
class CTitelHinten : public CComboTable {
public:
    CTitelHinten();
    using CComboTable::FindText;
};

// Austrian bank codes with the bank's EDI identification, by bank code: the
// one the program knows for the code, else the bank's BIC (8 characters for
// a head office). Codes without either are not listed.
class CBLZ : public CComboTable {
public:
    CBLZ();
};
