// Document templates made by code: small OpenDocument texts, the demo's shipping letter and its
// packing-list report.
#pragma once

#include "platform/data/sqlite/Value.h"

#include <string>
#include <vector>

namespace refdb {

// An OpenDocument text of one paragraph per line of `paragraphs`, whose text is taken as it is written
// (placeholders such as "<<NUMERO_INVOICE>>" included; markup characters are escaped).
db::Bytes openDocumentText(const std::vector<std::string>& paragraphs);

// The shipping letter of the demo's document model 72, with the placeholders of its fill query
// (NUMERO_INVOICE twice, NOME_NAVIO, NUMERO_RESERVA, ORDEM).
db::Bytes demoCartaEmbarque();

// The report template of the demo's document model 71 (the packing list of an invoice and its
// containers).
db::Bytes demoPackingList();

} // namespace refdb
