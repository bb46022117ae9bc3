/*
 * Writes test rows through the program's record objects. InsertRecord starts a new row, lets
 * FillRecord put in neutral values and then the named ones, and saves it; failures become
 * exceptions that name the table or column.
 */
#include "tests/support/RecordSeed.h"

#include "db/DBData.h"
#include "values/TypeBool.h"
#include "values/TypeDate.h"
#include "values/TypeMoney.h"
#include "values/TypeNum.h"
#include "db/TypePtr.h"
#include "values/TypeText.h"
#include "platform/ui/HeadlessHost.h"

#include <memory>
#include <stdexcept>

namespace {

// The first matching type decides, and a field of none of these types stays as it is.
void Neutral(CType* f)
{
    if (auto* b = dynamic_cast<CBool*>(f))
        b->SetValue(0);
    else if (auto* bx = dynamic_cast<CBoolEx*>(f))
        bx->SetValue(0);
    else if (auto* n = dynamic_cast<CBaseNum*>(f))
        n->SetValue(0);
    else if (auto* m = dynamic_cast<CBaseMoney*>(f))
        m->SetValue(0);
    else if (auto* d = dynamic_cast<CBaseDate*>(f))
        d->SetValue(CDateTime(2000, 1, 1));
    else if (auto* t = dynamic_cast<CBaseText*>(f))
        t->SetValue("-");
}

}  // namespace

void FillRecord(CDBData* record, const TRecordValues& values)
{
    // Starts at 1 to leave the key in field 0 alone. This pass comes before the named values,
    // which then overwrite the neutral ones; fields that have no name, may be empty or already
    // hold something are skipped.
    for (int i = 1; i < record->GetFieldCount(); ++i) {
        CType* f = record->GetField(i);
        if (f->GetFieldName() && !f->MayBeEmpty() && f->IsEmpty())
            Neutral(f);
    }
    for (const auto& [name, text] : values) {
        CType* f = record->FindField(name.c_str());
        if (!f)
            throw std::runtime_error("Spalte fehlt: " + name);
        try {
            f->SetText(text);
        } catch (...) {
            // Whatever SetText throws is replaced by one exception type that shows the column and
            // the text.
            throw std::runtime_error("Wert ungültig: " + name + " = " + text);
        }
    }
}

LONG InsertRecord(CDBDatabase& db, WORD tableId, const TRecordValues& values)
{
    auto row = std::make_unique<CDBData>(tableId, &db);
    if (!row->AddNew())
        throw std::runtime_error(std::string("AddNew: ") + row->GetTableName());
    FillRecord(row.get(), values);
    if (!row->Update()) {
        // A headless host keeps its messages, and the last one is taken as the reason; with
        // another host or no message the text ends after the colon.
        const auto* host = dynamic_cast<CHeadlessHost*>(&GetHost());
        throw std::runtime_error(std::string("Update: ") + row->GetTableName() + ": " +
                                 (host && !host->Messages().empty() ? host->Messages().back().text : ""));
    }
    // Tables keyed by a text (Firma) give 0.
    const auto* key = dynamic_cast<const CBaseNum*>(row->GetKeyField());
    return key ? key->GetValue() : 0;
}
