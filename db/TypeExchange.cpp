// Exchange of field values with the recordset. Until the database layer is
// in place nothing is bound; a text is still cut to its width as it would be
// before every write.
#include "db/Type.h"
#include "db/TypeBool.h"
#include "db/TypeDate.h"
#include "db/TypeMoney.h"
#include "db/TypeNum.h"
#include "db/TypeText.h"

std::string CType::GetColumnName(CDaoFieldExchange*) const { return GetColumnName(0); }

void CBaseByte::DoFieldExchange(CDaoFieldExchange*) {}

void CBaseShort::DoFieldExchange(CDaoFieldExchange*) {}

void CBaseLong::DoFieldExchange(CDaoFieldExchange*) {}

void CBaseMoney::DoFieldExchange(CDaoFieldExchange*) {}

void CBaseText::DoFieldExchange(CDaoFieldExchange*) { CutToWidth(); }

void CBaseDate::DoFieldExchange(CDaoFieldExchange*) {}

void CBool::DoFieldExchange(CDaoFieldExchange*) {}

void CBoolEx::DoFieldExchange(CDaoFieldExchange*) {}
