// Word-processor templates made by code: small OpenDocument texts, and the demo's shipping letter.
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

} // namespace refdb
