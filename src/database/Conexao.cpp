#include "database/Conexao.h"

#include "comum/Excecoes.h"
#include "database/MotorEmbutido.h"

#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace {
QAtomicInt g_contador;
}

Conexao::Conexao(const QString& nome)
{
    m_nome = (nome.isEmpty() ? QStringLiteral("conexao") : nome) + QStringLiteral("#")
        + QString::number(g_contador.fetchAndAddRelaxed(1));
    QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_nome);
}

Conexao::~Conexao()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_nome, false);
        if (db.isOpen()) {
            if (m_emTransacao)
                db.rollback();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(m_nome);
}

void Conexao::configurar(const ParametrosConexao& p)
{
    fechar();
    m_param = p;
}

QSqlDatabase Conexao::banco() const { return QSqlDatabase::database(m_nome, false); }

bool Conexao::conectado() const { return banco().isOpen(); }

void Conexao::abrir()
{
    if (conectado())
        return;
    if (m_antesDeConectar)
        m_antesDeConectar(*this);
    QSqlDatabase db = banco();
    if (!db.isValid())
        throw ErroBanco(QStringLiteral("Driver do banco de dados Firebird (QIBASE) não encontrado."));
    db.setDatabaseName(m_param.banco);
    db.setUserName(m_param.usuario);
    db.setPassword(m_param.senha);
    QString opcoes = QStringLiteral("ISC_DPB_LC_CTYPE=%1;ISC_DPB_SQL_DIALECT=3").arg(m_param.charset);
    if (!m_param.role.isEmpty())
        opcoes += QStringLiteral(";ISC_DPB_SQL_ROLE_NAME=") + m_param.role;
    db.setConnectOptions(opcoes);
    prepararMotorEmbutido();
    if (!db.open()) {
        // the embedded engine's refusals of a local file, in words the user can act on
        const QSqlError erro = db.lastError();
        const QString texto = mensagemFalhaAbertura(m_param.banco, erro.databaseText() + erro.driverText());
        if (!texto.isEmpty())
            throw ErroBanco(texto, erro.nativeErrorCode());
        lancar(erro);
    }
}

void Conexao::fechar()
{
    QSqlDatabase db = banco();
    if (db.isOpen()) {
        if (m_emTransacao)
            db.rollback();
        db.close();
    }
    m_emTransacao = false;
}

int Conexao::executar(const QString& sql, const QVariantList& parametros)
{
    abrir();
    QSqlQuery q(banco());
    if (!q.prepare(sql))
        lancar(q.lastError(), sql);
    for (int i = 0; i < parametros.size(); ++i)
        q.bindValue(i, parametros.at(i));
    if (!q.exec())
        lancar(q.lastError(), sql);
    // DDL has no row count (the driver complains when asked)
    static const QStringList dml = {QStringLiteral("INSERT"), QStringLiteral("UPDATE"), QStringLiteral("DELETE"),
                                    QStringLiteral("MERGE")};
    const QString inicio = sql.trimmed().section(QLatin1Char(' '), 0, 0).toUpper();
    return dml.contains(inicio) ? q.numRowsAffected() : 0;
}

void Conexao::iniciarTransacao()
{
    abrir();
    QSqlDatabase db = banco();
    if (!db.transaction())
        lancar(db.lastError());
    m_emTransacao = true;
}

void Conexao::confirmar()
{
    QSqlDatabase db = banco();
    m_emTransacao = false;
    if (!db.commit())
        lancar(db.lastError());
}

void Conexao::desfazer()
{
    QSqlDatabase db = banco();
    m_emTransacao = false;
    if (!db.rollback())
        lancar(db.lastError());
}

void Conexao::lancar(const QSqlError& erro, const QString& sql)
{
    QString texto = erro.databaseText();
    if (texto.isEmpty())
        texto = erro.text();
    if (texto.isEmpty())
        texto = erro.driverText();
    throw ErroBanco(texto, erro.nativeErrorCode(), sql);
}
