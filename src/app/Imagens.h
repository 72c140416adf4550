#pragma once
// The program's pictures (the image list module): the state images of the file list, the
// banner, the supplier's logo, the wait window's picture and the report's small pictures.
// They are drawn at run time, so the program carries no picture files.

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace Imagens {

// Draws the pictures the windows use often once, at start-up.
void preparar();

// State images of the file list (and its legend):
// 0 "Criado com Erros", 1 "Gerado com Sucesso", 2 "Sem Registros", 3 "Sendo Preenchido",
// 4 "Com Advertências".
enum Estado { EstadoErro = 0, EstadoSucesso = 1, EstadoSemRegistros = 2, EstadoPreenchendo = 3, EstadoAdvertencia = 4 };
constexpr int QuantidadeEstados = 5;
QIcon estado(int indice);
QImage imagemEstado(int indice, int lado = 16);

// The log grid's status icons.
QIcon iconeErro();
QIcon iconeAdvertencia();

QPixmap banner(int largura, int altura);
QImage logoFornecedor(int largura, int altura);
QImage aguarde(int lado = 48);
// Small picture of the printed report's footer, and the stand-in for an entity without logo.
QImage rodapeRelatorio(int lado);
QImage brasaoPadrao(int lado);

}   // namespace Imagens
