// The generation window's month: one entity or every entity, the question before writing into
// a folder of another run, and what a run leaves behind (the log with the files and its copy,
// the month remembered for the entity, "Abrir pasta").

#include "app/Gerar.h"

#include "app/Dialogos.h"
#include "app/PastaLog.h"
#include "comum/Excecoes.h"
#include "comum/Funcoes.h"
#include "database/Entidades.h"
#include "generation/DmGerar.h"
#include "generation/OutraGeracao.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The folder question is asked only when the request names an entity. The after-run steps need
// three things: executar returned true, the run was not cancelled, and the listener received a
// summary.
void TFrmGerar::gerarUma(const PedidoExecucao& pedido)
{
    if (!pedido.entidade.isEmpty() && !confirmarPastas({pedido}))
        return;
    if (executar(pedido) && !m_dm->cancelado() && m_ouvinte.ultimoResumo)
        depoisDaExecucao(pedido);
}

// For each request, reads the LOG_ERROS.XML in its folder; outraGeracaoNoLog returns a text when
// that log differs from the request's entity, month and year. All such folders are listed in one
// question.
bool TFrmGerar::confirmarPastas(const QList<PedidoExecucao>& pedidos)
{
    QStringList outras;
    for (const PedidoExecucao& p : pedidos) {
        const QString log = QDir(p.pasta).filePath(QStringLiteral("LOG_ERROS.XML"));
        if (const auto outra = outraGeracaoNoLog(log, p.entidade, p.mes, p.exercicio))
            outras << QStringLiteral("%1\r   %2").arg(QDir::toNativeSeparators(QDir::cleanPath(p.pasta)), *outra);
    }
    // No folder holds another run, so nothing is asked.
    if (outras.isEmpty())
        return true;
    const QString texto =
        (outras.size() == 1 ? QStringLiteral("A pasta abaixo tem os arquivos de outra geração:\r\r")
                            : QStringLiteral("As pastas abaixo têm os arquivos de outra geração:\r\r")) +
        outras.join(QStringLiteral("\r")) +
        QStringLiteral("\r\rGerar nela substitui esses arquivos e o seu LOG_ERROS.XML. Deseja gravar assim mesmo?");
    // Only an explicit "yes" answer lets the run go on.
    return mensagem(texto, TipoMensagem::Confirmacao, QStringLiteral("Pasta de outra geração")) == kRespostaSim;
}

void TFrmGerar::gerarTodas(const PedidoExecucao& base)
{
    // Skips the "Todas as entidades" entry and any entry whose code is empty.
    QStringList entidades;
    for (int i = 0; i < CbEnt->count(); ++i)
        if (CbEnt->itemText(i) != textoTodas() && !codigoEntidade(CbEnt->itemText(i)).isEmpty())
            entidades << CbEnt->itemText(i);
    const QFileInfo raiz(base.pasta.trimmed());
    // Rejects an empty path, and a non-directory path that is relative or already exists (such as
    // a file). For example, "saida" is refused, while a missing "/dados/nova" goes on to the offer
    // to create it.
    if (base.pasta.trimmed().isEmpty() || (!raiz.isDir() && (!raiz.isAbsolute() || raiz.exists()))) {
        mensagem(QStringLiteral("Local onde o Arquivo será gerado Inexistente!"), TipoMensagem::Advertencia);
        escolherPasta();
        return;
    }
    const QString pastaRaiz = QDir::cleanPath(raiz.absoluteFilePath());
    if (!raiz.isDir()) {
        const QString nativa = QDir::toNativeSeparators(pastaRaiz);
        if (mensagem(QStringLiteral("A pasta %1 não existe.\rDeseja criá-la para gravar os arquivos?").arg(nativa),
                     TipoMensagem::Confirmacao, QStringLiteral("Pasta de saída")) != kRespostaSim)
            return;
        if (!QDir().mkpath(pastaRaiz)) {
            mensagem(QStringLiteral("Não foi possível criar a pasta %1.\rEscolha outra pasta.").arg(nativa),
                     TipoMensagem::Erro);
            return;
        }
    }
    QList<PedidoExecucao> pedidos;
    // Each request copies the base request, then replaces entity code, entity name and folder. The
    // folder is a subfolder of the root given by pastaDaEntidade.
    for (const QString& e : entidades) {
        PedidoExecucao p = base;
        p.entidade = codigoEntidade(e);
        p.entidadeNome = e.trimmed();
        p.pasta = QDir(pastaRaiz).filePath(pastaDaEntidade(e));
        pedidos << p;
    }
    // One question covers every subfolder, asked before any folder is created or any entity runs.
    if (!confirmarPastas(pedidos))
        return;
    // All subfolders are created before the first run, so a failure here stops with nothing
    // generated.
    for (const PedidoExecucao& p : pedidos) {
        if (!QDir().mkpath(p.pasta)) {
            mensagem(QStringLiteral("Não foi possível criar a pasta da entidade %1: %2")
                         .arg(p.entidadeNome, QDir::toNativeSeparators(p.pasta)),
                     TipoMensagem::Erro);
            return;
        }
    }

    // each entity in turn; the boxes that only inform wait for the summary
    m_resumoTodas.clear();
    int comErros = 0, falhas = 0;
    bool cancelada = false;
    // m_lote is true only around executar, so boxes that only inform are kept in m_mensagensLote.
    // The list is cleared per entity, so its first entry belongs to this entity.
    for (const PedidoExecucao& p : pedidos) {
        m_lote = true;
        m_mensagensLote.clear();
        const bool iniciou = executar(p);
        m_lote = false;
        QString situacao;
        int erros = 0;
        // Cancellation is checked first. Its line is still written, then the loop stops.
        if (m_dm->cancelado()) {
            situacao = QStringLiteral("cancelada");
            cancelada = true;
        } else if (iniciou && m_ouvinte.ultimoResumo) {
            erros = m_ouvinte.ultimoResumo->erros;
            switch (m_ouvinte.ultimoResumo->situacao) {
            case ResumoExecucao::Situacao::ComErros: situacao = QStringLiteral("com erros no log"); break;
            case ResumoExecucao::Situacao::ComAdvertencias: situacao = QStringLiteral("com advertências"); break;
            case ResumoExecucao::Situacao::Sucesso: situacao = QStringLiteral("sem erros"); break;
            }
            if (erros > 0)
                ++comErros;
            depoisDaExecucao(p);
        } else if (iniciou) {
            situacao = QStringLiteral("interrompida");
            ++falhas;
        } else {
            // refused (another run holds its folder...) or ended on an error, already shown
            const QString motivo = m_mensagensLote.isEmpty() ? QString() : m_mensagensLote.first();
            situacao = motivo.isEmpty() ? QStringLiteral("interrompida por um erro")
                                        : QStringLiteral("recusada: ") + Dialogos::textoExibido(motivo).simplified();
            ++falhas;
        }
        // Files and lines are the listener's counts for the run just ended; the error count is 0
        // unless a summary arrived.
        m_resumoTodas << QStringLiteral("%1: %2 arquivos, %3 linhas, %4 erros - %5")
                             .arg(p.entidadeNome)
                             .arg(m_ouvinte.arquivos)
                             .arg(m_ouvinte.linhas)
                             .arg(erros)
                             .arg(situacao);
        if (cancelada)
            break;
    }
    // Entities not reached after a cancel still get a line, so the summary has one line per
    // request.
    for (qsizetype i = m_resumoTodas.size(); i < pedidos.size(); ++i)
        m_resumoTodas << QStringLiteral("%1: não gerada (cancelada)").arg(pedidos.at(i).entidadeNome);
    // The root, not the last entity's subfolder set by depoisDaExecucao, is what "Abrir pasta"
    // opens.
    m_ultimaPasta = pastaRaiz;
    btnAbrirPasta->setEnabled(true);
    // Any failure makes it an error box. Otherwise, logged errors or a cancel make it a warning;
    // otherwise it is information.
    const TipoMensagem tipo = falhas > 0                  ? TipoMensagem::Erro
                              : comErros > 0 || cancelada ? TipoMensagem::Advertencia
                                                          : TipoMensagem::Informacao;
    mensagem(QStringLiteral("Resumo por entidade:\r\r") + m_resumoTodas.join(QStringLiteral("\r")) +
                 QStringLiteral("\r\rCada entidade foi gravada numa subpasta de %1, com o seu LOG_ERROS.XML.")
                     .arg(QDir::toNativeSeparators(pastaRaiz)),
             tipo, QStringLiteral("Todas as entidades"));
}

void TFrmGerar::depoisDaExecucao(const PedidoExecucao& pedido)
{
    m_ultimaPasta = QDir::cleanPath(QFileInfo(pedido.pasta).absoluteFilePath());
    btnAbrirPasta->setEnabled(true);
    const QString arquivoLog = m_dm->arquivoLogXML();
    // The label and the remembered log change only when the log was saved without failure.
    if (m_dm->falhaSalvarLog().isEmpty()) {
        LabCaminhoLog->setText(QStringLiteral("LOG gravado em: ") + QDir::toNativeSeparators(arquivoLog));
        lembrarUltimoLog(arquivoLog);
    }
    // the copy "Log de Erros" of the main window opens when the folder is gone; the run's own
    // log is in the folder, so a copy that cannot be written loses nothing
    if (!m_amb.pastaPrograma.isEmpty()) {
        try {
            m_dm->log().salvarXML(QDir(m_amb.pastaPrograma).filePath(QStringLiteral("LOG_ERROS.XML")));
        } catch (const ErroZomir&) {
        }
    }
    // the month after this one is offered the next time
    m_ultimosMeses.insert(pedido.entidade,
                          pedido.exercicio.trimmed() + QStringLiteral("%1").arg(pedido.mes, 2, 10, QLatin1Char('0')));
    // m_ultimosMeses now holds the fiscal year plus the two-digit month, e.g. "2024" and 3 give
    // "202403". Saving the settings keeps it, and a save error is ignored.
    try {
        salvarParametros();
    } catch (const ErroZomir&) {
    }
}

// Returns an index into CbMes, or -1 when nothing should be suggested.
int TFrmGerar::mesSugerido(const QString& codigoEntidade) const
{
    const QString ultimo = m_ultimosMeses.value(codigoEntidade);
    // The remembered value must be exactly six digits.
    if (ultimo.size() != 6 || OnlyDigit(ultimo) != ultimo)
        return -1;
    const int ano = ultimo.left(4).toInt();
    const int mes = ultimo.mid(4).toInt();
    if (mes < 1 || mes > 12 || m_exercicio.toInt() <= 0)
        return -1;
    // A month from an earlier year means the new year starts at index 0.
    if (ano < m_exercicio.toInt())
        return 0;   // a new fiscal year starts in January
    if (ano > m_exercicio.toInt())
        return -1;
    // Month m sits at index m-1, so index m is the next month. "202403" in 2024 gives 3; "202412"
    // is capped at 11.
    return qMin(mes, 11);   // index of the next month; December stays December
}

void TFrmGerar::sugerirMes()
{
    // A -1 or out-of-range index leaves the current month selected.
    const int indice = mesSugerido(codigoEntidade(CbEnt->currentText()));
    if (indice >= 0 && indice < CbMes->count())
        CbMes->setCurrentIndex(indice);
}

void TFrmGerar::abrirPasta()
{
    if (m_ultimaPasta.isEmpty() || !QFileInfo(m_ultimaPasta).isDir()) {
        mensagem(QStringLiteral("A pasta da última geração não existe mais: %1")
                     .arg(QDir::toNativeSeparators(m_ultimaPasta)),
                 TipoMensagem::Advertencia, QStringLiteral("Abrir pasta"));
        return;
    }
    // The replaceable opener is used when set, otherwise the desktop default.
    const bool aberta = abrirComPadrao ? abrirComPadrao(m_ultimaPasta) : abrirComAplicativoPadrao(m_ultimaPasta);
    if (!aberta)
        mensagem(QStringLiteral("Não há um programa para abrir pastas neste computador.\rOs arquivos estão em %1")
                     .arg(QDir::toNativeSeparators(m_ultimaPasta)),
                 TipoMensagem::Informacao, QStringLiteral("Abrir pasta"));
}
