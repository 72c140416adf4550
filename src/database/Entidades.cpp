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
        // only a number is padded: "-1" stays "-1", never "0-1"
        if (codigo.size() < 3 && !codigo.isEmpty() && OnlyDigit(codigo) == codigo)
            codigo = ZeroEsquerda(codigo, 3);
        r << (codigo + QStringLiteral(" - ") + emp.texto(QStringLiteral("NOME"))).toUpper();
    }
    return r;
}

QString codigoEntidade(const QString& entrada)
{
    // "005 - NOME" gives "5": the code is read up to the separator. Only a code the court's
    // three-digit field carries is a code: a sign, a letter or a value over 999 would be
    // another entity's number in the files, so it gives none.
    const int sep = entrada.indexOf(QStringLiteral(" - "));
    const QString codigo = (sep >= 0 ? entrada.left(sep) : entrada.left(3)).trimmed();
    if (codigo.isEmpty() || OnlyDigit(codigo) != codigo)
        return {};
    bool ok = false;
    const qlonglong n = codigo.toLongLong(&ok);
    return ok && n <= 999 ? QString::number(n) : QString();
}

QString entidadeSemCodigo(const QString& entrada)
{
    const int sep = entrada.indexOf(QStringLiteral(" - "));
    return QStringLiteral("A entidade \"%1\" tem o código %2, que não cabe no código de entidade de três dígitos "
                          "do tribunal (000 a 999): ela não é gerada. Corrija o código da entidade (tabela "
                          "TABEMPRESA).")
        .arg(TextoVisivel(entrada.trimmed()), TextoVisivel((sep >= 0 ? entrada.left(sep) : entrada).trimmed()));
}
