// The roles of the layouts' fields that the checks of a written line read (the fiscal year, the
// competence, the dates of the month, the documents and the record's type of person), against
// a table of where each one is in the court's layout tables. A role lost from a layout line
// (or set on another field) fails here, whatever the field's name.

#include "filekinds/Geradores.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using enum PapelCampo;

// kind -> (start column of the field in the court's table, role)
const std::map<QString, std::map<int, PapelCampo>>& papeis()
{
    // clang-format off
    static const std::map<QString, std::map<int, PapelCampo>> t = {
        {QStringLiteral("ACAOGOVERNO"), {{355, Exercicio}}},
        {QStringLiteral("PROGRAMATRABALHO"), {{366, Exercicio}}},
        {QStringLiteral("DOTACAO"), {{93, Exercicio}}},
        {QStringLiteral("PREVISAORECEITA"), {{38, Exercicio}}},
        {QStringLiteral("RECEITALANCADA"), {{43, Competencia}}},
        {QStringLiteral("CONTAS"), {{5, Exercicio}, {172, Exercicio}}},
        {QStringLiteral("MOVCONINICIAL"), {{53, Competencia}}},
        {QStringLiteral("MOVCONMENSAL"), {{53, Competencia}}},
        {QStringLiteral("MOVCONFINAL"), {{53, Competencia}}},
        {QStringLiteral("CONTRATO"), {{372, TipoPessoa}, {373, CpfOuCnpj}, {1049, Competencia}}},
        {QStringLiteral("LICITACAO"), {{349, Competencia}}},
        {QStringLiteral("COTACAO"), {{44, TipoPessoa}, {45, CpfOuCnpj}}},
        {QStringLiteral("PARTICIPANTELICITACAO"), {{19, CpfOuCnpj}, {33, TipoPessoa}}},
        {QStringLiteral("CERTIDAOLICITACAO"), {{20, CpfOuCnpj}, {36, TipoPessoa}}},
        {QStringLiteral("LICITACAODISPENSA"), {{910, Competencia}}},
        {QStringLiteral("ITEMLICITACAODISPENSA"), {{19, TipoPessoa}, {20, CpfOuCnpj}}},
        {QStringLiteral("CERTIDAODISPENSA"), {{20, CpfOuCnpj}, {36, TipoPessoa}}},
        {QStringLiteral("ADESAOATALICITACAO"), {{93, Cnpj}, {110, Competencia}}},
        {QStringLiteral("MOVCONDETALHE"), {{164, TipoPessoa}, {165, CpfOuCnpj}}},
        {QStringLiteral("EMPENHO"), {{718, DataDoMes}, {768, TipoPessoa}, {819, CpfOuCnpj}, {917, SimNao}, {1092, SimNao}}},
        {QStringLiteral("LIQUIDACAO"), {{26, DataDoMes}}},
        {QStringLiteral("NOTAFISCAL"), {{43, TipoPessoa}, {44, CpfOuCnpj}, {428, Competencia}}},
        {QStringLiteral("CANCELAMENTONOTAFISCAL"), {{43, TipoPessoa}, {44, CpfOuCnpj}, {189, Competencia}}},
        {QStringLiteral("LIQUIDACAONOTAFISCAL"), {{62, TipoPessoa}, {63, CpfOuCnpj}, {80, Competencia}}},
        {QStringLiteral("PAGAMENTOMENSAL"), {{42, DataDoMes}, {130, DataDoMes}, {138, DataDoMes}}},
        {QStringLiteral("RETENCAOEMPENHO"), {{26, Exercicio}}},
        {QStringLiteral("TRANSFERENCIAVOLUNTARIA"), {{7, CpfOuCnpj}, {1170, Cpf}, {1242, Competencia}}},
        {QStringLiteral("CONVENENTETV"), {{1, CpfOuCnpj}}},
        {QStringLiteral("CERTIDAOTV"), {{1, CpfOuCnpj}}},
        {QStringLiteral("TRANSFERENCIAVOLUNTARIAEMPENHO"), {{49, Cnpj}}},
    };
    // clang-format on
    return t;
}

bool papelConferido(PapelCampo p)
{
    switch (p) {
    case Exercicio:
    case Competencia:
    case DataDoMes:
    case Cpf:
    case Cnpj:
    case TipoPessoa:
    case CpfOuCnpj:
    case SimNao: return true;
    default: return false;
    }
}

}   // namespace

TEST(Layouts, TheFieldsTheChecksReadCarryTheirRoles)
{
    std::set<QString> vistos;
    for (const Kind* k : todosKinds()) {
        SCOPED_TRACE(k->nome.toStdString());
        std::map<int, PapelCampo> achados;
        int inicio = 1;
        for (const CampoLayout& c : k->layout()) {
            if (papelConferido(c.papelLido()))
                achados[inicio] = c.papelLido();
            inicio += c.tamanho;
        }
        const auto it = papeis().find(k->nome);
        const std::map<int, PapelCampo> esperados = it == papeis().end() ? std::map<int, PapelCampo>() : it->second;
        EXPECT_EQ(achados, esperados);
        vistos.insert(k->nome);
    }
    for (const auto& [kind, _] : papeis())
        EXPECT_TRUE(vistos.count(kind)) << kind.toStdString();
}

// A CPF or CNPJ field is read by the record's own type field: a layout has at most one, and a
// type field has a document to choose.
TEST(Layouts, ARecordHasAtMostOneTypeOfPerson)
{
    for (const Kind* k : todosKinds()) {
        SCOPED_TRACE(k->nome.toStdString());
        const Layout l = k->layout();
        const auto conta = [&](PapelCampo p) {
            return std::count_if(l.begin(), l.end(), [&](const CampoLayout& c) { return c.papelLido() == p; });
        };
        EXPECT_LE(conta(TipoPessoa), 1);
        if (conta(TipoPessoa) > 0) {
            EXPECT_EQ(conta(CpfOuCnpj), 1);
        }
    }
}
