// Scaffolding of the search, list, record and filter windows' tests: the frame's database with rows
// of the reference tables NOVRA_VEN.ENTIDADE and NOVRA_FIS.INCONSISTENCIA_CONTABILIZACAO, the write
// rights the server answers (set per test), and rows of a dataset as short text.
#pragma once

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/data/sqlite/Server.h"
#include "tests/frame/FrameDatabase.h"

#include <string>

namespace liststest {

// 1 denies the right, as NOVRA.PKG_NOVRA answers.
struct Direitos {
    int insert = 0;
    int update = 0;
    int del = 0;
};

class ListasFixture : public frametest::FrameFixture {
protected:
    Direitos direitos;
    int leiturasDireitos = 0; // how many times the rights were read

    ListasFixture() {
        exec("INSERT INTO NOVRA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (1, 'Açougue Central', 1)");
        exec("INSERT INTO NOVRA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (2, 'Frigorífico Sul', 1)");
        exec("INSERT INTO NOVRA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (3, 'Casa D''Oeste', 0)");
        exec("INSERT INTO NOVRA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (4, 'Mercado 100%', NULL)");
        exec("INSERT INTO NOVRA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (5, 'frigorífico norte', 1)");
        const char* inconsistencias[] = {
            "1, 1, TO_DATE('01/03/2024', 'DD/MM/YYYY'), 'NF', 'A-1'",
            "2, 1, TO_DATE('15/03/2024 10:30', 'DD/MM/YYYY HH24:MI'), 'CT', 'B-2'",
            "3, 2, TO_DATE('31/03/2024', 'DD/MM/YYYY'), 'NF', NULL",
            "4, 2, TO_DATE('01/04/2024', 'DD/MM/YYYY'), 'RC', 'O''Brien'",
        };
        for (const char* valores : inconsistencias)
            exec(std::string("INSERT INTO NOVRA_FIS.INCONSISTENCIA_CONTABILIZACAO (ID_INCONSISTENCIA, "
                             "CODIGO_EMPRESA, DATA, ESPECIE, DOCUMENTO) VALUES (") +
                 valores + ")");
    }

    // The values of one field over every row, ',' between them, null as "~"; the cursor ends on the
    // first row.
    static std::string coluna(data::TDataSet& dataSet, const std::string& campo = "") {
        std::string texto;
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
            const data::TField& field = campo.empty() ? dataSet.Fields()[0] : dataSet.FieldByName(campo);
            texto += (texto.empty() ? "" : ",") + (field.IsNull() ? std::string("~") : field.AsString());
        }
        dataSet.First();
        return texto;
    }

private:
    db::RoutineFn direito(int Direitos::*qual) {
        return [this, qual](db::RoutineCall&) {
            if (qual == &Direitos::insert) ++leiturasDireitos;
            return db::Value(direitos.*qual);
        };
    }
    db::RoutineOverride noInsert{*db::Server::shared(),
                                 {"NOVRA.PKG_NOVRA.GET_NO_INSERT", direito(&Direitos::insert), false, 0, 0}};
    db::RoutineOverride noUpdate{*db::Server::shared(),
                                 {"NOVRA.PKG_NOVRA.GET_NO_UPDATE", direito(&Direitos::update), false, 0, 0}};
    db::RoutineOverride noDelete{*db::Server::shared(),
                                 {"NOVRA.PKG_NOVRA.GET_NO_DELETE", direito(&Direitos::del), false, 0, 0}};
};

} // namespace liststest
