#include "database/Entidades.h"

#include "comum/Funcoes.h"
#include "database/Dataset.h"

QString lerExercicio(Conexao& conexao)
{
    ClientDataSet cad(&conexao);
    cad.open(QStringLiteral("SELECT MEXER FROM CADCLI"));
    cad.first();
    return cad.eof() ? QString() : cad.texto(QStringLiteral("MEXER")).trimmed();
}

QStringList lerEntidades(Conexao& conexao)
{
    QStringList r;
    ClientDataSet emp(&conexao);
    emp.open(QStringLiteral("SELECT * FROM TABEMPRESA"));
    for (emp.first(); !emp.eof(); emp.next()) {
        QString codigo = emp.texto(QStringLiteral("EMPRESA")).trimmed();
        if (codigo.size() < 3)
            codigo = ZeroEsquerda(codigo, 3);
        r << (codigo + QStringLiteral(" - ") + emp.texto(QStringLiteral("NOME"))).toUpper();
    }
    return r;
}

QString codigoEntidade(const QString& entrada)
{
    // "005 - NOME" gives "5": the code is read up to the separator, whatever its length
    const int sep = entrada.indexOf(QStringLiteral(" - "));
    const QString codigo = OnlyDigit(sep >= 0 ? entrada.left(sep) : entrada.left(3));
    bool ok = false;
    const qlonglong n = codigo.toLongLong(&ok);
    return ok ? QString::number(n) : QString();
}
