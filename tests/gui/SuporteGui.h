#pragma once
// What the window tests share: the application object (offscreen), a demo installation with
// its two databases open, and recorders for the message boxes and the print preview.

#include "app/Dialogos.h"
#include "app/RelatorioLog.h"
#include "database/BaseDados.h"
#include "database/Conexao.h"
#include "database/Demo.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// Message boxes answered by the test: every box is recorded; the answers queued are used in
// order, then OK (or No for a question).
class CaixasGravadas {
public:
    CaixasGravadas();
    ~CaixasGravadas();
    std::vector<Dialogos::Mensagem> caixas;
    std::deque<int> respostas;
    QStringList textos() const;
    // Runs for every box, before it is answered (a test may act "while the box is open").
    std::function<void(const Dialogos::Mensagem&)> aoMostrar;
};

// The report previews asked for, without opening any window.
class PreviasGravadas {
public:
    PreviasGravadas();
    ~PreviasGravadas();
    std::vector<std::vector<EntradaLog>> previas;
    std::vector<DadosEntidade> entidades;
    std::vector<QString> pdfs;   // the file "Salvar PDF" offered in each
    // Runs for every preview (a test may press "Salvar PDF" in it).
    std::function<void(const RelatorioLog&)> aoVisualizar;
};

// A demo installation (fiscal year 2018 unless said otherwise), taken as the program's
// installation (TAVO.INI read from its folder), with the connection module created over it.
class InstalacaoDemo {
public:
    explicit InstalacaoDemo(int ano = 2018);
    ~InstalacaoDemo();
    QString pasta() const { return m_dir.filePath(QStringLiteral("TAVO_8")); }
    QString pastaPrograma() const { return m_programa.path(); }
    QString pastaSaida() const { return m_saida.path(); }
    Conexao& anual() { return m_dm->Conexao; }
    Conexao& pcasp() { return m_dm->ConexaoPCASP; }
    TDM& dm() { return *m_dm; }
    const ResultadoDemo& demo() const { return m_demo; }
    // The path resolver over this installation.
    QString caminhoDB(const QString& codigo) const;
    void executar(const QString& sql);

private:
    QTemporaryDir m_dir, m_programa, m_saida;
    ResultadoDemo m_demo;
    std::unique_ptr<TDM> m_dm;
};

// Lines of a text, split at CR LF.
QStringList linhasDe(const QByteArray& dados);
QByteArray lerArquivo(const QString& caminho);

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE
