/*
 * Produces the printed validation log. It reads the entity's header data from CADCLI and LOGO and
 * draws substitute images when none is stored. renderizar works in three passes: it turns the
 * entries into a flat list of fixed-height items, assigns those items to pages from the top down,
 * and then paints the header, body and footer of each page. gerarPdf renders into a PDF inside a
 * temporary folder and hands the finished bytes to gravarArquivoCompleto. All sizes are in device
 * pixels, derived from points through the device resolution.
 */
#include "relatorio/PaginasLog.h"

#include "comum/Arquivos.h"
#include "comum/Excecoes.h"
#include "database/Conexao.h"
#include "database/Dataset.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QtMath>
#include <cmath>

namespace {

QFont fonte(double pontos, bool negrito = false)
{
    QFont f;
    // Families are tried in order, so the report keeps a similar sans-serif look where Arial is
    // absent.
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    return f;
}

// Breaks a text into lines that fit the width (device pixels), keeping its own line breaks.
QStringList quebrar(const QString& texto, const QFont& f, const QPaintDevice* dispositivo, double largura)
{
    QString t = texto;
    // CR LF becomes LF before lone CRs are replaced. Otherwise "a\r\nb" would become "a\n\nb" and
    // gain a blank line.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList linhas;
    for (const QString& paragrafo : t.split(QLatin1Char('\n'))) {
        // A blank or space-only paragraph becomes one empty line, so the vertical spacing of the
        // text is kept.
        if (paragrafo.trimmed().isEmpty()) {
            linhas << QString();
            continue;
        }
        QTextLayout layout(paragrafo, f, dispositivo);
        QTextOption opcao;
        // This wrap mode splits a word longer than the width in mid-word instead of letting it run
        // past the column.
        opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(opcao);
        layout.beginLayout();
        for (;;) {
            // createLine returns an invalid line once all of the paragraph's text has been placed.
            QTextLine l = layout.createLine();
            if (!l.isValid())
                break;
            l.setLineWidth(largura);
            // Each wrapped line is trimmed, so the space at a wrap point does not indent the next
            // line.
            linhas << paragrafo.mid(l.textStart(), l.textLength()).trimmed();
        }
        layout.endLayout();
    }
    // Trailing blank lines are dropped, but one line always remains. For example, "a\n\n" splits
    // into ["a", "", ""] and ends as ["a"]; an empty text yields one empty line, so its label
    // still gets a row.
    while (linhas.size() > 1 && linhas.last().isEmpty())
        linhas.removeLast();
    if (linhas.isEmpty())
        linhas << QString();
    return linhas;
}

// One drawn row of the body. Its height decides where pages break.
struct Item {
    enum Tipo { Arquivo, Registro, Texto, Pontilhado };
    Tipo tipo = Texto;
    QString rotulo;   // "Problema:" / "Solução:" on the first line of a block
    QString texto;
    bool vermelho = false;
    double altura = 0;      // device pixels
    // Example with u = 1: a file band (22) followed by a record band (17) and a text line of about
    // 12 needs about 51 free, so the band never ends a page alone.
    double manterCom = 0;   // height of what must follow on the same page
    int entrada = 0;        // index of the entry the item belongs to
};

// entrada is the entry of the page's first item; the header's date and time are taken from it.
struct Pagina {
    std::vector<std::pair<const Item*, double>> itens;   // item and its top, relative to the body
    int entrada = 0;
};

}   // namespace

// A square mark with corners rounded at lado/5 and a letter filling 60% of the side. At lado 128
// the radius is 25.6 and the letter is 76 pixels high.
QImage imagemRodapeRelatorio(int lado)
{
    QImage img(lado, lado, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, lado, lado);
    g.setColorAt(0, QColor(0, 150, 140));
    g.setColorAt(1, QColor(0, 70, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0, 0, lado, lado), lado / 5.0, lado / 5.0);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(int(lado * 0.6));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, lado, lado), Qt::AlignCenter, QStringLiteral("V"));
    return img;
}

// Draws a shield with a straight top and curved sides meeting at a point near the bottom, with a
// star at its centre.
QImage imagemBrasaoPadrao(int lado)
{
    QImage img(lado, lado, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath escudo;
    escudo.moveTo(lado * 0.1, lado * 0.08);
    escudo.lineTo(lado * 0.9, lado * 0.08);
    escudo.lineTo(lado * 0.9, lado * 0.5);
    escudo.quadTo(lado * 0.9, lado * 0.85, lado * 0.5, lado * 0.95);
    escudo.quadTo(lado * 0.1, lado * 0.85, lado * 0.1, lado * 0.5);
    escudo.closeSubpath();
    QLinearGradient g(0, 0, 0, lado);
    g.setColorAt(0, QColor(30, 120, 60));
    g.setColorAt(1, QColor(10, 70, 40));
    p.setPen(QPen(QColor(200, 160, 40), lado / 24.0));
    p.setBrush(g);
    p.drawPath(escudo);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 200, 60));
    const QPointF c(lado * 0.5, lado * 0.45);
    QPainterPath estrela;
    // Ten vertices alternate between the outer radius (0.22 of the side) and the inner radius
    // (0.09), starting at the top (−90°) and stepping 36°, which gives five points.
    for (int i = 0; i < 10; ++i) {
        const qreal raio = (i % 2 == 0) ? lado * 0.22 : lado * 0.09;
        const qreal ang = -M_PI / 2 + i * M_PI / 5;
        const QPointF pt(c.x() + raio * std::cos(ang), c.y() + raio * std::sin(ang));
        if (i == 0)
            estrela.moveTo(pt);
        else
            estrela.lineTo(pt);
    }
    estrela.closeSubpath();
    p.drawPath(estrela);
    return img;
}

// Only non-empty parts are joined, with five spaces between them; with neither part known the
// result is empty.
QString textoGeracao(const LogErros& log)
{
    QStringList partes;
    if (!log.entidadeGerada().isEmpty())
        partes << QStringLiteral("ENTIDADE: ") + log.entidadeGerada();
    if (!log.referenciaGerada().isEmpty())
        partes << QStringLiteral("MÊS DE REFERÊNCIA: ") + log.referenciaGerada();
    return partes.join(QStringLiteral("     "));
}

QString nomePdfDoLog(const LogErros& log)
{
    // "003 - FUNDO ..." and "03 - Março/2018"
    static const QRegularExpression entidade(QStringLiteral("^\\s*(\\d+)"));
    // The month is one or two leading digits, and the year is the four digits after the last slash
    // at the end of the text.
    static const QRegularExpression mes(QStringLiteral("^\\s*(\\d{1,2})\\b.*/(\\d{4})\\s*$"));
    const auto e = entidade.match(log.entidadeGerada());
    const auto m = mes.match(log.referenciaGerada());
    if (!e.hasMatch() || !m.hasMatch())
        return QStringLiteral("LOG_ERROS.pdf");
    const int numero = m.captured(1).toInt();
    // A month that matches the pattern but falls outside 1 to 12, such as "13 - X/2018", also
    // gives the generic name.
    if (numero < 1 || numero > 12)
        return QStringLiteral("LOG_ERROS.pdf");
    QString codigo = e.captured(1);
    // Shorter codes are padded to three digits ("3" → "003"); longer codes are kept whole.
    while (codigo.size() < 3)
        codigo.prepend(QLatin1Char('0'));
    // The first arg fills %1 and %2 with the code and year, and the second fills %3 with the month
    // zero-padded to two digits. For example, "3 - FUNDO" with "03 - Março/2018" gives
    // "LOG_003_201803.pdf".
    return QStringLiteral("LOG_%1_%2%3.pdf").arg(codigo, m.captured(2)).arg(numero, 2, 10, QLatin1Char('0'));
}

DadosEntidade lerDadosEntidade(Conexao& conexao)
{
    DadosEntidade d;
    ClientDataSet cli(&conexao);
    cli.open(QStringLiteral("SELECT * FROM CADCLI"));
    cli.first();
    // Only the first CADCLI row is used, and a missing column leaves its field empty rather than
    // failing.
    if (!cli.eof()) {
        auto campo = [&](const char* nome) {
            const QString n = QString::fromLatin1(nome);
            return cli.temCampo(n) ? cli.texto(n).trimmed() : QString();
        };
        d.nome = campo("CLNT1");
        d.endereco = campo("ENDERE");
        d.cnpj = campo("CGC");
    }
    ClientDataSet logo(&conexao);
    logo.open(QStringLiteral("SELECT * FROM LOGO"));
    logo.first();
    if (!logo.eof() && logo.temCampo(QStringLiteral("LOGO")) && !logo.isNull(QStringLiteral("LOGO"))) {
        const QVariant v = logo.valor(QStringLiteral("LOGO"));
        // Bytes that do not decode give a null image, and renderizar then draws the substitute
        // coat of arms.
        d.logo = QImage::fromData(v.toByteArray());
    }
    return d;
}

PaginasLog::PaginasLog(std::vector<EntradaLog> entradas, DadosEntidade entidade, QDateTime impressao)
    : m_entradas(std::move(entradas)), m_entidade(std::move(entidade)), m_impressao(std::move(impressao))
{
}

QPageLayout PaginasLog::layoutPagina()
{
    // Margins are 12 mm left and right and 10 mm top and bottom, in millimetres on A4 portrait.
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(12, 10, 12, 10),
                       QPageLayout::Millimeter);
}

int PaginasLog::renderizar(QPagedPaintDevice* impressora, int resolucao) const
{
    QPainter p;
    // Zero pages tells the caller that nothing could be painted; gerarPdf treats it as a failure.
    if (!p.begin(impressora))
        return 0;
    // At 1200 dpi, u is about 16.67, so the 104-point header is about 1733 pixels high.
    const double u = resolucao / 72.0;   // device pixels per point
    const QRectF area = impressora->pageLayout().paintRectPixels(resolucao);
    const double W = area.width();
    const double H = area.height();

    const QFont fNome = fonte(14, true);
    const QFont fTitulo = fonte(12, true);
    const QFont fCorpo = fonte(9);
    const QFont fNegrito = fonte(9, true);
    const QFont fArquivo = fonte(10, true);
    const QFont fRodape = fonte(8);

    // the run's entity and month take a line of their own above the date and time
    const double linhaGeracao = m_entidade.geracao.isEmpty() ? 0 : QFontMetricsF(fCorpo, impressora).height() + 3 * u;
    const double alturaCabecalho = 104 * u + linhaGeracao;
    const double alturaRodape = 28 * u;
    const double corpoTopo = alturaCabecalho;
    // The body is what remains between the header and the 28-point footer; page breaks are
    // measured against it.
    const double corpoAltura = H - alturaCabecalho - alturaRodape;
    const double rotuloLargura = 58 * u;
    const double recuo = 14 * u;
    const double linhaCorpo = QFontMetricsF(fCorpo, impressora).lineSpacing() + 1 * u;

    // --- bands ---
    std::vector<Item> itens;
    itens.reserve(m_entradas.size() * 4);
    QString arqAnt, descAnt;
    int regAnt = 0;
    int linhaAnt = 0;
    bool primeiro = true;
    // Grouping compares each entry only with the previous one, so a file that appears again after
    // another file gets a new band.
    for (int i = 0; i < int(m_entradas.size()); ++i) {
        const EntradaLog& e = m_entradas[size_t(i)];
        const QString arq = e.ARQUIVO.trimmed();
        const QString desc = e.DESCRICAO.trimmed();
        // New file implies new record, which implies new problem. Two entries of the same record
        // with different descriptions add only problem and solution lines, with no bands.
        const bool novoArquivo = primeiro || arq != arqAnt;
        const bool novoRegistro = novoArquivo || e.REGISTRO != regAnt || e.LINHA_ARQUIVO != linhaAnt;
        const bool novoProblema = novoRegistro || desc != descAnt;
        primeiro = false;
        arqAnt = arq;
        regAnt = e.REGISTRO;
        linhaAnt = e.LINHA_ARQUIVO;
        descAnt = desc;
        if (!novoProblema)
            continue;   // the same problem of the same record is reported once
        // The text column starts after the indent and the label column, so wrapping uses that
        // narrower width.
        const double larguraTexto = W - recuo - rotuloLargura;
        const QStringList problema = quebrar(desc, fCorpo, impressora, larguraTexto);
        const QStringList solucao = quebrar(e.RESOLVER.trimmed(), fCorpo, impressora, larguraTexto);
        if (novoArquivo) {
            Item it;
            it.tipo = Item::Arquivo;
            it.texto = QStringLiteral("Arquivo: ") + arq;
            it.altura = 22 * u;
            it.entrada = i;
            itens.push_back(it);
        }
        if (novoRegistro) {
            Item it;
            it.tipo = Item::Registro;
            it.texto = QStringLiteral("Registro: ") + QString::number(e.REGISTRO);
            // The file line is added only when it is known (greater than 0) and differs from the
            // record number.
            if (e.LINHA_ARQUIVO > 0 && e.LINHA_ARQUIVO != e.REGISTRO)
                it.texto += QStringLiteral(" (linha %1 do arquivo)").arg(e.LINHA_ARQUIVO);
            it.altura = 17 * u;
            it.entrada = i;
            itens.push_back(it);
        }
        for (int k = 0; k < problema.size(); ++k) {
            Item it;
            it.rotulo = k == 0 ? QStringLiteral("Problema:") : QString();
            it.texto = problema.at(k);
            it.vermelho = true;
            it.altura = linhaCorpo;
            it.entrada = i;
            itens.push_back(it);
        }
        for (int k = 0; k < solucao.size(); ++k) {
            Item it;
            it.rotulo = k == 0 ? QStringLiteral("Solução:") : QString();
            it.texto = solucao.at(k);
            it.altura = linhaCorpo;
            it.entrada = i;
            itens.push_back(it);
        }
        Item pont;
        pont.tipo = Item::Pontilhado;
        pont.altura = 7 * u;
        pont.entrada = i;
        itens.push_back(pont);
    }
    // A file or record band stays with the first line that follows it.
    for (size_t k = itens.size(); k-- > 0;) {
        // The walk runs backwards, so the following item's manterCom is already known. A file band
        // followed by a record band therefore keeps both bands and the first text line together.
        if (itens[k].tipo == Item::Arquivo || itens[k].tipo == Item::Registro) {
            const Item* prox = k + 1 < itens.size() ? &itens[k + 1] : nullptr;
            itens[k].manterCom = prox ? prox->altura + prox->manterCom : 0;
        }
    }

    // --- pages ---
    std::vector<Pagina> paginas(1);
    double y = 0;
    for (const Item& it : itens) {
        const double precisa = it.altura + it.manterCom;
        // A new page starts when the item and what it keeps with it do not fit, but never on an
        // empty page. An item taller than the body still gets a page of its own instead of looping
        // through empty pages.
        if (y + precisa > corpoAltura && !paginas.back().itens.empty()) {
            paginas.emplace_back();
            y = 0;
        }
        if (paginas.back().itens.empty())
            paginas.back().entrada = it.entrada;
        // The pointer refers into itens, which is not changed after this, so it stays valid while
        // painting.
        paginas.back().itens.emplace_back(&it, y);
        y += it.altura;
    }
    const int total = int(paginas.size());

    // --- painting ---
    const QImage logo = m_entidade.logo.isNull() ? imagemBrasaoPadrao(256) : m_entidade.logo;
    const QImage rodape = imagemRodapeRelatorio(128);
    for (int n = 0; n < total; ++n) {
        // The first page is open as soon as the painter begins, so a new page is requested only
        // before each later page.
        if (n > 0)
            impressora->newPage();
        const Pagina& pg = paginas[size_t(n)];

        // header
        const QRectF caixaLogo(0, 0, 56 * u, 56 * u);
        // The logo is scaled into a 56-point square at the top left, keeping its proportions.
        const QSizeF tam = QSizeF(logo.size()).scaled(caixaLogo.size(), Qt::KeepAspectRatio);
        p.drawImage(QRectF(caixaLogo.topLeft(), tam), logo);
        const double xt = 66 * u;
        p.setPen(Qt::black);
        p.setFont(fCorpo);
        const double hCorpo = QFontMetricsF(fCorpo, impressora).height();
        const QString pagina = QStringLiteral("Página: %1 de %2").arg(n + 1).arg(total);
        const double largPagina = QFontMetricsF(fCorpo, impressora).horizontalAdvance(pagina) + 12 * u;
        // the entity's name in 14 pt, smaller when it does not fit beside the page number
        QFont fNomeAjustada = fNome;
        const double largNome = W - xt - largPagina;
        // The name shrinks in 0.5-point steps down to 9 points. A name still too wide at 9 points
        // is cut with an ellipsis below.
        while (fNomeAjustada.pointSizeF() > 9 &&
               QFontMetricsF(fNomeAjustada, impressora).horizontalAdvance(m_entidade.nome) > largNome)
            fNomeAjustada.setPointSizeF(fNomeAjustada.pointSizeF() - 0.5);
        // The 14-point height is used even after shrinking, so the lines below keep fixed
        // positions.
        const double hNome = QFontMetricsF(fNome, impressora).height();
        p.setFont(fNomeAjustada);
        p.drawText(QRectF(xt, 0, largNome, hNome), Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetricsF(fNomeAjustada, impressora).elidedText(m_entidade.nome, Qt::ElideRight, largNome));
        p.setFont(fCorpo);
        p.drawText(QRectF(xt, hNome + 2 * u, W - xt, hCorpo), Qt::AlignLeft | Qt::AlignVCenter, m_entidade.endereco);
        if (!m_entidade.cnpj.isEmpty())
            p.drawText(QRectF(xt, hNome + hCorpo + 4 * u, W - xt, hCorpo), Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("CNPJ: ") + m_entidade.cnpj);
        p.drawText(QRectF(W - largPagina, 0, largPagina, hCorpo), Qt::AlignRight | Qt::AlignVCenter, pagina);
        p.setFont(fTitulo);
        p.drawText(QRectF(0, 62 * u, W, 16 * u), Qt::AlignHCenter | Qt::AlignVCenter,
                   QStringLiteral("ARQUIVO DE LOG DA GERAÇÃO DOS ARQUIVOS"));
        QString dataHora;
        if (!m_entradas.empty()) {
            // The entry of the page's first item supplies the date and time, so they can differ
            // from page to page.
            const EntradaLog& e = m_entradas[size_t(pg.entrada)];
            dataHora = e.DATA.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(' ') +
                       e.HORA.toString(QStringLiteral("HH:mm:ss"));
        }
        p.setFont(fNegrito);
        if (linhaGeracao > 0) {
            // whole, in a smaller type when a long entity name needs it
            QFont fGeracao = fNegrito;
            // The generation line shrinks down to 6 points before it is cut with an ellipsis.
            while (fGeracao.pointSizeF() > 6 &&
                   QFontMetricsF(fGeracao, impressora).horizontalAdvance(m_entidade.geracao) > W)
                fGeracao.setPointSizeF(fGeracao.pointSizeF() - 0.5);
            p.setFont(fGeracao);
            p.drawText(QRectF(0, 80 * u, W, hCorpo), Qt::AlignHCenter | Qt::AlignVCenter,
                       QFontMetricsF(fGeracao, impressora).elidedText(m_entidade.geracao, Qt::ElideRight, W));
            p.setFont(fNegrito);
        }
        // Fixed positions in points: title at 62, generation line at 80, date line at 80 plus that
        // line's height, and the rule at 98 plus it, all within the header height.
        p.drawText(QRectF(0, 80 * u + linhaGeracao, W, hCorpo), Qt::AlignHCenter | Qt::AlignVCenter,
                   QStringLiteral("DATA/HORA DA GERAÇÃO: ") + dataHora);
        p.setPen(QPen(Qt::black, 1.2 * u));
        p.drawLine(QPointF(0, 98 * u + linhaGeracao), QPointF(W, 98 * u + linhaGeracao));

        // body
        if (m_entradas.empty()) {
            p.setPen(Qt::black);
            p.setFont(fCorpo);
            p.drawText(QRectF(0, corpoTopo + 6 * u, W, 20 * u), Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("Nenhum erro ou advertência nesta geração."));
        }
        for (const auto& [it, topo] : pg.itens) {
            const double yy = corpoTopo + topo;
            switch (it->tipo) {
            case Item::Arquivo: {
                // The grey band is inset 4 points from its row's top and ends 2 points before the
                // row's bottom.
                const QRectF faixa(0, yy + 4 * u, W, it->altura - 6 * u);
                p.fillRect(faixa, QColor(210, 210, 210));
                p.setPen(Qt::black);
                p.setFont(fArquivo);
                p.drawText(faixa.adjusted(4 * u, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, it->texto);
                break;
            }
            case Item::Registro: {
                p.setPen(Qt::black);
                p.setFont(fNegrito);
                p.drawText(QRectF(6 * u, yy, W, it->altura - 3 * u), Qt::AlignLeft | Qt::AlignVCenter, it->texto);
                p.setPen(QPen(QColor(90, 90, 90), 0.6 * u));
                p.drawLine(QPointF(6 * u, yy + it->altura - 2 * u), QPointF(W, yy + it->altura - 2 * u));
                break;
            }
            case Item::Texto: {
                if (!it->rotulo.isEmpty()) {
                    p.setPen(Qt::black);
                    p.setFont(fNegrito);
                    p.drawText(QRectF(recuo, yy, rotuloLargura, it->altura), Qt::AlignLeft | Qt::AlignVCenter,
                               it->rotulo);
                }
                // Problem lines are drawn in red and solution lines in black.
                p.setPen(it->vermelho ? QColor(200, 0, 0) : QColor(Qt::black));
                p.setFont(fCorpo);
                p.drawText(QRectF(recuo + rotuloLargura, yy, W - recuo - rotuloLargura, it->altura),
                           Qt::AlignLeft | Qt::AlignVCenter, it->texto);
                break;
            }
            case Item::Pontilhado: {
                QPen pen(QColor(110, 110, 110), 0.6 * u, Qt::DotLine);
                p.setPen(pen);
                p.drawLine(QPointF(recuo, yy + it->altura / 2), QPointF(W, yy + it->altura / 2));
                break;
            }
            }
        }

        // footer
        const double yr = H - alturaRodape;
        p.setPen(QPen(Qt::black, 0.8 * u));
        // The footer's rule, the print date, the time (110 points to the right) and the mark all
        // sit within the last 28 points of the page.
        p.drawLine(QPointF(0, yr + 2 * u), QPointF(W, yr + 2 * u));
        p.setFont(fRodape);
        p.setPen(Qt::black);
        const QRectF linhaRodape(0, yr + 6 * u, W, 18 * u);
        p.drawText(linhaRodape, Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Data: ") + m_impressao.date().toString(QStringLiteral("dd/MM/yyyy")));
        p.drawText(linhaRodape.adjusted(110 * u, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Hora: ") + m_impressao.time().toString(QStringLiteral("HH:mm:ss")));
        p.drawImage(QRectF(W - 18 * u, yr + 6 * u, 18 * u, 18 * u), rodape);
    }
    p.end();
    return total;
}

void PaginasLog::gerarPdf(const QString& caminho) const
{
    // Refused before the pages are drawn: a link, a device, a file that is not a PDF.
    if (auto recusa = gravacaoRecusada(caminho, TipoArquivo::RelatorioPDF))
        throw ErroES(*recusa, caminho);
    // Builds an ErroES naming the path, with ": reason" appended only when a reason is given.
    auto falha = [&](const QString& motivo = QString()) {
        return ErroES(
            QStringLiteral("Não foi possível gravar o relatório em %1%2.")
                .arg(QDir::toNativeSeparators(caminho), motivo.isEmpty() ? QString() : QStringLiteral(": ") + motivo),
            caminho);
    };
    // The printer writes the pages in a private folder; the PDF then takes its place as every
    // file of the program does.
    QTemporaryDir privada;
    if (!privada.isValid())
        throw falha();
    const QString paginas = privada.filePath(QStringLiteral("relatorio.pdf"));
    {
        // The writer is scoped so its lifetime ends before the file is read back below.
        QPdfWriter pdf(paginas);
        // renderizar receives this resolution, so u is 1200/72 for the PDF.
        pdf.setResolution(1200);
        pdf.setPageLayout(layoutPagina());
        pdf.setTitle(QStringLiteral("LOG_ERROS"));
        pdf.setCreator(QStringLiteral("ZOMIR"));
        if (renderizar(&pdf, pdf.resolution()) == 0)
            throw falha();
    }
    QFile pdf(paginas);
    if (!pdf.open(QIODevice::ReadOnly))
        throw falha();
    QString motivo;
    // All the bytes go to gravarArquivoCompleto, which reports why it failed through motivo.
    if (!gravarArquivoCompleto(caminho, TipoArquivo::RelatorioPDF, pdf.readAll(), &motivo))
        throw falha(motivo);
}
