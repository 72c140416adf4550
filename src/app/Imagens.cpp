/*
 * Draws the program's images with QPainter at run time and returns them as images, pixmaps or
 * icons: the five state icons, the banner, the supplier's logo and the waiting picture. Two report
 * pictures are passed straight through from relatorio/PaginasLog.h. Every size is worked out as a
 * fraction of the requested side or size. Only the state icons are cached: estado builds all five,
 * in three sizes each, on its first call, and preparar only triggers that first call.
 */
#include "app/Imagens.h"
#include "relatorio/PaginasLog.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <vector>

namespace Imagens {

namespace {

// A transparent canvas is needed because QImage leaves its pixels uninitialized and the pictures
// do not cover every pixel.
QImage vazia(int largura, int altura)
{
    QImage img(largura, altura, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// Shaded disc: the gradient's center sits a sixth of the size up and to the left, running from
// lighter to darker, under an outline at least 1 px wide.
void circulo(QPainter& p, const QRectF& r, const QColor& cor)
{
    QRadialGradient g(r.center() - QPointF(r.width() / 6, r.height() / 6), r.width() * 0.7);
    g.setColorAt(0, cor.lighter(150));
    g.setColorAt(1, cor.darker(115));
    p.setPen(QPen(cor.darker(160), qMax(1.0, r.width() / 16)));
    p.setBrush(g);
    p.drawEllipse(r);
}

}   // namespace

// Draws the state picture for indice on a lado-by-lado square; an unknown index returns the blank
// transparent image.
QImage imagemEstado(int indice, int lado)
{
    QImage img = vazia(lado, lado);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A margin of a sixteenth of the side; for lado 16, m = 1 and the disc is 14 by 14.
    const qreal m = lado / 16.0;
    const QRectF r(m, m, lado - 2 * m, lado - 2 * m);
    // The white mark is at least 1.5 px wide: about 2.3 px at 16 and 4.6 px at 32.
    QPen traco(Qt::white, qMax(1.5, lado / 7.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    switch (indice) {
    case EstadoErro: {
        circulo(p, r, QColor(205, 30, 30));
        p.setPen(traco);
        // The cross runs from 32% to 68% of the side on both axes.
        const qreal a = lado * 0.32, b = lado * 0.68;
        p.drawLine(QPointF(a, a), QPointF(b, b));
        p.drawLine(QPointF(b, a), QPointF(a, b));
        break;
    }
    case EstadoSucesso: {
        circulo(p, r, QColor(40, 160, 50));
        p.setPen(traco);
        QPainterPath v;
        v.moveTo(lado * 0.27, lado * 0.52);
        v.lineTo(lado * 0.44, lado * 0.70);
        v.lineTo(lado * 0.74, lado * 0.33);
        // The check mark is an open path; without NoBrush it would be filled with the disc's
        // gradient.
        p.setBrush(Qt::NoBrush);
        p.drawPath(v);
        break;
    }
    case EstadoSemRegistros: {
        circulo(p, r, QColor(150, 150, 150));
        p.setPen(traco);
        p.drawLine(QPointF(lado * 0.30, lado * 0.5), QPointF(lado * 0.70, lado * 0.5));
        break;
    }
    case EstadoPreenchendo: {
        circulo(p, r, QColor(40, 110, 210));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        const qreal d = lado * 0.13;
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QPointF(lado * (0.30 + 0.20 * i), lado * 0.5), d / 1.2, d / 1.2);
        break;
    }
    case EstadoAdvertencia: {
        QPainterPath tri;
        // The apex is at the top middle, and the base is raised by one and a half margins.
        tri.moveTo(lado * 0.5, m);
        tri.lineTo(lado - m, lado - m * 1.5);
        tri.lineTo(m, lado - m * 1.5);
        tri.closeSubpath();
        QLinearGradient g(0, 0, 0, lado);
        g.setColorAt(0, QColor(255, 225, 80));
        g.setColorAt(1, QColor(235, 170, 0));
        p.setPen(QPen(QColor(150, 100, 0), qMax(1.0, lado / 16.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(g);
        p.drawPath(tri);
        p.setPen(QPen(Qt::black, qMax(1.5, lado / 8.0), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(lado * 0.5, lado * 0.36), QPointF(lado * 0.5, lado * 0.62));
        // The pen's round cap makes this point a round dot as wide as the pen.
        p.drawPoint(QPointF(lado * 0.5, lado * 0.78));
        break;
    }
    default: break;
    }
    return img;
}

namespace {
// Three sizes let QIcon pick the one closest to each size a view asks for.
QIcon desenharEstado(int indice)
{
    QIcon ic;
    for (int lado : {16, 24, 32})
        ic.addPixmap(QPixmap::fromImage(imagemEstado(indice, lado)));
    return ic;
}
}   // namespace

QIcon estado(int indice)
{
    // drawn once: every row of the file list asks for them
    static std::vector<QIcon> icones;
    // Filled on the first call only; an index out of range gives a null icon.
    if (icones.empty())
        for (int i = 0; i < QuantidadeEstados; ++i)
            icones.push_back(desenharEstado(i));
    return indice >= 0 && indice < QuantidadeEstados ? icones[size_t(indice)] : QIcon();
}

// Called only to fill the icon cache ahead of use.
void preparar()
{
    estado(0);
}

QIcon iconeErro()
{
    return estado(EstadoErro);
}
QIcon iconeAdvertencia()
{
    return estado(EstadoAdvertencia);
}

// No transparent fill is needed, since the gradient covers the whole image.
QPixmap banner(int largura, int altura)
{
    QImage img(largura, altura, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, largura, 0);
    g.setColorAt(0, QColor(0, 70, 80));
    g.setColorAt(0.6, QColor(0, 128, 128));
    g.setColorAt(1, QColor(40, 170, 160));
    p.fillRect(img.rect(), g);
    // A few light arcs for texture.
    p.setPen(QPen(QColor(255, 255, 255, 35), 2));
    // The circles' center lies below the bottom edge (1.6 heights), so only their upper arcs show.
    for (int i = 0; i < 6; ++i)
        p.drawEllipse(QPointF(largura * 0.82, altura * 1.6), altura * (1.0 + i * 0.35), altura * (1.0 + i * 0.35));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    // For a height of 60, the title is 24 px and the subtitle is 12 px, with floors of 10 and 8
    // px.
    f.setPixelSize(qMax(10, altura * 2 / 5));
    p.setFont(f);
    p.setPen(Qt::white);
    // The title fills the top 62% and sits on its bottom edge; the subtitle takes the remaining
    // 38%, top-aligned.
    p.drawText(QRectF(altura * 0.4, 0, largura, altura * 0.62), Qt::AlignLeft | Qt::AlignBottom,
               QStringLiteral("TAVO 8.0 - E-Contas TCE-AM"));
    QFont f2 = f;
    f2.setBold(false);
    f2.setPixelSize(qMax(8, altura / 5));
    p.setFont(f2);
    p.setPen(QColor(220, 240, 240));
    p.drawText(QRectF(altura * 0.4, altura * 0.62, largura, altura * 0.38), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("Gerador dos arquivos de remessa mensal ao Tribunal de Contas do Estado do Amazonas"));
    p.end();
    return QPixmap::fromImage(img);
}

QImage logoFornecedor(int largura, int altura)
{
    QImage img = vazia(largura, altura);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The mark is the smaller of 35% of the width and 80% of the height; for 200 by 100, that is
    // min(70, 80) = 70.
    const qreal lado = qMin(largura * 0.35, altura * 0.8);
    const QRectF marca((largura - lado) / 2, altura * 0.05, lado, lado);
    QLinearGradient g(marca.topLeft(), marca.bottomRight());
    g.setColorAt(0, QColor(0, 150, 140));
    g.setColorAt(1, QColor(0, 70, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(marca, lado / 5, lado / 5);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(int(lado * 0.55));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(marca, Qt::AlignCenter, QStringLiteral("V"));
    QFont f2 = f;
    f2.setPixelSize(qMax(8, int(altura * 0.13)));
    p.setFont(f2);
    p.setPen(QColor(0, 90, 100));
    p.drawText(QRectF(0, marca.bottom(), largura, altura - marca.bottom()), Qt::AlignCenter,
               QStringLiteral("VELUNOR SISTEMAS"));
    return img;
}

// Three stacked drums with a clock face over the lower right.
QImage aguarde(int lado)
{
    QImage img = vazia(lado, lado);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A database cylinder with a clock face in front.
    const qreal w = lado * 0.62, x = lado * 0.06, h = lado * 0.18;
    QLinearGradient g(x, 0, x + w, 0);
    g.setColorAt(0, QColor(180, 200, 220));
    g.setColorAt(0.5, QColor(245, 250, 255));
    g.setColorAt(1, QColor(140, 160, 190));
    p.setPen(QPen(QColor(60, 80, 110), lado / 40.0));
    p.setBrush(g);
    // Drawn from the bottom drum up, so each upper drum covers the top of the one below.
    for (int i = 2; i >= 0; --i) {
        const qreal y = lado * 0.12 + i * lado * 0.22;
        QPainterPath corpo;
        corpo.addRect(QRectF(x, y + h / 2, w, lado * 0.22));
        p.drawPath(corpo);
        p.drawEllipse(QRectF(x, y + lado * 0.22, w, h));
        p.drawEllipse(QRectF(x, y, w, h));
    }
    // The face takes the lower-right half of the square, with one hand pointing up and one
    // pointing right.
    const QRectF rel(lado * 0.46, lado * 0.46, lado * 0.5, lado * 0.5);
    p.setBrush(QColor(255, 255, 255));
    p.setPen(QPen(QColor(0, 110, 110), lado / 24.0));
    p.drawEllipse(rel);
    p.setPen(QPen(QColor(0, 80, 80), lado / 20.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(rel.center(), rel.center() + QPointF(0, -rel.height() * 0.32));
    p.drawLine(rel.center(), rel.center() + QPointF(rel.width() * 0.25, 0));
    return img;
}

// Both report pictures come unchanged from relatorio/PaginasLog.h.
QImage rodapeRelatorio(int lado)
{
    return imagemRodapeRelatorio(lado);
}

QImage brasaoPadrao(int lado)
{
    return imagemBrasaoPadrao(lado);
}

}   // namespace Imagens
