// libFuzzer entry points over the targets of tests/fuzz/Alvos.h; one executable per target,
// chosen by ZOMIR_ALVO_<name> (see the ZOMIR_FUZZ option of the top-level CMakeLists).
//   fuzz_ret: byte 0 = kind, byte 1 = width, the rest = the value in UTF-8
//   fuzz_ini, fuzz_pacote: the bytes are the file
//   fuzz_linha: the column values in UTF-8, separated by byte 0x1F

#include "Alvos.h"

#include <cstdio>
#include <cstdlib>

namespace {

void verificar(const QString& erro)
{
    if (!erro.isEmpty()) {
        std::fprintf(stderr, "%s\n", erro.toUtf8().constData());
        std::abort();
    }
}

const QString& pasta()
{
    static QTemporaryDir dir;
    static const QString p = dir.path();
    return p;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    const QByteArray bytes(reinterpret_cast<const char*>(dados), qsizetype(tamanho));
#if defined(ZOMIR_ALVO_ret)
    static const char* tipos[] = {"N", "I", "S", "C", "D", "V", "V5", "NDIR", "X"};
    if (bytes.size() < 2)
        return 0;
    verificar(alvos::ret(QString::fromLatin1(tipos[uint8_t(bytes[0]) % 9]), QString::fromUtf8(bytes.mid(2)),
                         uint8_t(bytes[1]) % 64));
#elif defined(ZOMIR_ALVO_ini)
    verificar(alvos::ini(bytes, pasta()));
#elif defined(ZOMIR_ALVO_pacote)
    verificar(alvos::pacote(bytes, pasta()));
#elif defined(ZOMIR_ALVO_linha)
    using enum TipoRet;
    static const Layout layout = {
        {N, 6, QStringLiteral("CODIGO"), {}}, {S, 20, QStringLiteral("DESCR"), {}}, {C, 15, QStringLiteral("NOME"), {}},
        {D, 8, QStringLiteral("DATA"), {}},   {V, 16, QStringLiteral("VALOR"), {}}, {I, 3, QStringLiteral("TIPO"), {}},
    };
    QStringList valores;
    for (const QByteArray& v : bytes.split('\x1f'))
        valores << QString::fromUtf8(v);
    verificar(alvos::linha(layout, valores));
#endif
    return 0;
}
