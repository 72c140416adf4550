/*
 * Compares two folders of remittance files kind by kind and reports which records were added,
 * removed or changed. Files are matched to kinds by their .rem names, and before any kind is
 * compared, the year, month and entity of the two folders are checked and mismatches reported. For
 * each kind found in both folders, byte-identical files end at once. Otherwise every line gets a
 * key made of the kind's key fields, and both files are sorted by it, either in memory or through
 * runs spilled to a temporary folder and merged. The two sorted streams are then walked together
 * one key at a time. compararGrupo pairs the records of each key, and every difference and kind
 * summary goes to an OuvinteComparacao, which RelatorioComparacao writes as text lines;
 * linhasResumoComparacao builds the closing table.
 */
#include "filekinds/Comparacao.h"

#include "comum/Excecoes.h"
#include "filekinds/Geradores.h"
#include "generation/ArquivoRemessa.h"
#include "generation/RegrasCampo.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>
#include <memory>
#include <queue>

namespace {

// ---------------------------------------------------------------- the fields of a kind

struct CampoLido {
    QString nome;
    // The 0-based byte offset in the line, which is the sum of the widths of the fields before it.
    int inicio = 0;
    int tamanho = 0;
    // The role the layout gives the field; competenciaDaPasta reads only the Exercicio and
    // Competencia roles.
    PapelCampo papel = PapelCampo::Texto;
};

struct LeiauteLido {
    std::vector<CampoLido> campos;
    std::vector<int> chave;   // indexes in `campos`; empty: compared line by line
    // The sum of all widths; only lines of exactly this size are split into fields.
    int largura = 0;
};

// Offsets accumulate in layout order: widths 6, 18 and 18 give starts 0, 6 and 24 and a total
// width of 42. Key names are matched exactly against field names, the first field of a repeated
// name wins, and the key keeps the order of k.chave.
LeiauteLido leiauteDo(const Kind& k, int exercicio)
{
    LeiauteLido r;
    for (const CampoLayout& c : k.layout(exercicio)) {
        r.campos.push_back({c.nome, r.largura, c.tamanho, c.papelLido()});
        r.largura += c.tamanho;
    }
    for (const QString& nome : k.chave) {
        const auto it =
            std::find_if(r.campos.begin(), r.campos.end(), [&](const CampoLido& c) { return c.nome == nome; });
        if (it == r.campos.end()) {
            // a key that names no field of the layout cannot tell records apart
            r.chave.clear();
            break;
        }
        r.chave.push_back(int(it - r.campos.begin()));
    }
    return r;
}

// ---------------------------------------------------------------- records, sorted by key

struct Registro {
    // The sort key built by chaveDe, compared as raw bytes.
    QByteArray chave;
    qint64 linha = 0;   // 1 for the first line
    QByteArray texto;   // the line without its line end
};

bool antes(const Registro& a, const Registro& b)
{
    // The line number breaks ties, and it is unique within a file, so every record has a single
    // place in the order and a group keeps its file order.
    const int c = a.chave.compare(b.chave);
    return c != 0 ? c < 0 : a.linha < b.linha;
}

// With a key, the result is each key field's bytes followed by a 0x1f byte, in the order of
// k.chave: for UNIDADE and LOTELIC it is the six UNIDADE bytes, 0x1f, the LOTELIC bytes, 0x1f.
// Without a key the whole line is the key, so records group only with identical lines.
QByteArray chaveDe(const LeiauteLido& l, const QByteArray& texto)
{
    // a line of another width has its fields elsewhere: it is only the same as the same line
    if (l.chave.empty() || texto.size() != l.largura)
        return l.chave.empty() ? texto : QByteArray(1, '\x7f') + texto;
    QByteArray k;
    for (int i : l.chave) {
        const CampoLido& c = l.campos[std::size_t(i)];
        k += texto.mid(c.inicio, c.tamanho);
        k += '\x1f';
    }
    return k;
}

QString erroLeitura(const QFile& f)
{
    return QStringLiteral("Não foi possível ler o arquivo %1: %2")
        .arg(QDir::toNativeSeparators(f.fileName()), f.errorString());
}

// Reads the lines of a file one by one.
class LeitorLinhas {
public:
    explicit LeitorLinhas(const QString& caminho) : m_f(caminho)
    {
        // A file that cannot be opened throws ErroES with its path, so the comparison stops before
        // any reading.
        if (!m_f.open(QIODevice::ReadOnly))
            throw ErroES(erroLeitura(m_f), caminho);
    }
    bool proxima(QByteArray& linha)
    {
        // Returns false at the end of the file; otherwise it returns the line without its LF or
        // CRLF ending, so the same line with either ending compares equal. A last line with no
        // ending is still returned and counted.
        if (m_f.atEnd())
            return false;
        linha = m_f.readLine();
        // An empty read counts as a failure only when the file reports an error; an empty line
        // still holds its line end at this point.
        if (linha.isEmpty() && m_f.error() != QFileDevice::NoError)
            throw ErroES(erroLeitura(m_f), m_f.fileName());
        if (linha.endsWith('\n'))
            linha.chop(1);
        if (linha.endsWith('\r'))
            linha.chop(1);
        // numero is 1 after the first line and equals the number of lines once proxima returns
        // false.
        ++m_numero;
        return true;
    }
    qint64 numero() const { return m_numero; }

private:
    QFile m_f;
    qint64 m_numero = 0;
};

// The records of one file in key order. Records are held until `memoria` bytes; then they are
// sorted and written to a run in the temporary folder, and the runs are merged at the end.
class Ordenacao {
public:
    // memoria is the byte budget of this side. dir must outlive the object, because the runs are
    // written into it and read back later.
    Ordenacao(qint64 memoria, QTemporaryDir& dir, const QString& prefixo)
        : m_memoria(memoria), m_dir(dir), m_prefixo(prefixo)
    {
    }

    void adicionar(Registro r)
    {
        // The estimate counts key and text plus 64 bytes of overhead per record. With the smallest
        // budget, 1, every record fills a run of its own.
        m_bytes += r.chave.size() + r.texto.size() + 64;
        m_memoriaRegistros.push_back(std::move(r));
        if (m_bytes >= m_memoria)
            despejar();
    }

    // After the last record: ready to be read.
    void terminar()
    {
        // The vector is always sorted first. When no run was written, everything stays in memory
        // and proximo hands out the sorted vector.
        std::sort(m_memoriaRegistros.begin(), m_memoriaRegistros.end(), antes);
        if (m_corridas.empty())
            return;
        // The records still in memory become the last run, so every record is read through the
        // merge; an empty remainder writes an empty run, which lerDaCorrida skips.
        despejar();
        for (auto& c : m_corridas) {
            if (!c->arquivo.open(QIODevice::ReadOnly))
                throw ErroES(erroLeitura(c->arquivo), c->arquivo.fileName());
            c->leitura.setDevice(&c->arquivo);
            if (lerDaCorrida(*c))
                m_fila.push(c.get());
        }
    }

    // Call only after terminar. Records are moved out, so each one comes out once, in the order of
    // antes.
    bool proximo(Registro& r)
    {
        if (m_corridas.empty()) {
            if (m_posicao >= m_memoriaRegistros.size())
                return false;
            r = std::move(m_memoriaRegistros[m_posicao++]);
            return true;
        }
        if (m_fila.empty())
            return false;
        // The heap top is the run whose current record is smallest. After that record is taken,
        // the run reads its next record and goes back into the heap, or its file is closed when it
        // has no more.
        Corrida* c = m_fila.top();
        m_fila.pop();
        r = std::move(c->atual);
        if (lerDaCorrida(*c))
            m_fila.push(c);
        else
            c->arquivo.close();
        return true;
    }

private:
    // One spilled run: its file, the stream reading it and the record it will hand out next.
    struct Corrida {
        QFile arquivo;
        QDataStream leitura;
        Registro atual;
    };
    struct DepoisNaFila {
        // priority_queue keeps its largest element on top, so the arguments are swapped to make
        // the top the smallest record.
        bool operator()(const Corrida* a, const Corrida* b) const { return antes(b->atual, a->atual); }
    };

    void despejar()
    {
        std::sort(m_memoriaRegistros.begin(), m_memoriaRegistros.end(), antes);
        auto c = std::make_unique<Corrida>();
        // Runs are named prefix-number, for example ITEMADESAOATA-A-0, so the two sides of a kind
        // and the successive runs of one side never share a file.
        c->arquivo.setFileName(m_dir.filePath(QStringLiteral("%1-%2").arg(m_prefixo).arg(m_corridas.size())));
        if (!c->arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw ErroES(QStringLiteral("Não foi possível gravar o arquivo temporário %1: %2")
                             .arg(QDir::toNativeSeparators(c->arquivo.fileName()), c->arquivo.errorString()),
                         c->arquivo.fileName());
        QDataStream s(&c->arquivo);
        for (const Registro& r : m_memoriaRegistros)
            s << r.chave << r.linha << r.texto;
        c->arquivo.close();
        // The stream status and the file error are checked after close, so a write that fails
        // while the file is flushed also throws.
        if (s.status() != QDataStream::Ok || c->arquivo.error() != QFileDevice::NoError)
            throw ErroES(QStringLiteral("Não foi possível gravar o arquivo temporário %1 (disco cheio?)")
                             .arg(QDir::toNativeSeparators(c->arquivo.fileName())),
                         c->arquivo.fileName());
        m_corridas.push_back(std::move(c));
        m_memoriaRegistros.clear();
        // shrink_to_fit releases the vector's storage, and the byte count starts again from zero
        // for the next run.
        m_memoriaRegistros.shrink_to_fit();
        m_bytes = 0;
    }

    static bool lerDaCorrida(Corrida& c)
    {
        if (c.leitura.atEnd())
            return false;
        c.leitura >> c.atual.chave >> c.atual.linha >> c.atual.texto;
        // A short or damaged run file throws rather than yielding a partial record.
        if (c.leitura.status() != QDataStream::Ok)
            throw ErroES(
                QStringLiteral("Arquivo temporário ilegível: %1").arg(QDir::toNativeSeparators(c.arquivo.fileName())),
                c.arquivo.fileName());
        return true;
    }

    qint64 m_memoria;
    QTemporaryDir& m_dir;
    QString m_prefixo;
    // The bytes estimated for the records now in memory; each spill resets it.
    qint64 m_bytes = 0;
    std::vector<Registro> m_memoriaRegistros;
    // The reading position in the in-memory vector, used only when no run was written.
    std::size_t m_posicao = 0;
    std::vector<std::unique_ptr<Corrida>> m_corridas;
    // Holds pointers to runs owned by m_corridas; only runs that still have a record to hand out
    // are in it.
    std::priority_queue<Corrida*, std::vector<Corrida*>, DepoisNaFila> m_fila;
};

// ---------------------------------------------------------------- pairing the records

QString texto(const QByteArray& bytes)
{
    // The files are read as Windows-1252 text; bytes are compared raw and decoded only for the
    // report.
    return ArquivoRemessa::deWindows1252(bytes);
}

QString valorCampo(const QByteArray& linha, const CampoLido& c)
{
    return texto(linha.mid(c.inicio, c.tamanho)).trimmed();
}

std::vector<CampoAlterado> camposAlterados(const LeiauteLido& l, const QByteArray& a, const QByteArray& b)
{
    std::vector<CampoAlterado> r;
    // Lines of another width cannot be split, so the whole line is reported as one field named
    // linha. Otherwise every field whose bytes differ is listed with both values trimmed, in
    // layout order.
    if (a.size() != l.largura || b.size() != l.largura) {
        r.push_back({QStringLiteral("linha"), texto(a), texto(b)});
        return r;
    }
    for (const CampoLido& c : l.campos)
        if (QByteArrayView(a).sliced(c.inicio, c.tamanho) != QByteArrayView(b).sliced(c.inicio, c.tamanho))
            r.push_back({c.nome, valorCampo(a, c), valorCampo(b, c)});
    return r;
}

int quantosCamposDiferem(const LeiauteLido& l, const QByteArray& a, const QByteArray& b)
{
    if (a.size() != l.largura || b.size() != l.largura)
        return int(l.campos.size()) + 1;
    int n = 0;
    for (const CampoLido& c : l.campos)
        if (QByteArrayView(a).sliced(c.inicio, c.tamanho) != QByteArrayView(b).sliced(c.inicio, c.tamanho))
            ++n;
    return n;
}

QString chaveLegivel(const LeiauteLido& l, const Registro& r)
{
    // Example: a key of UNIDADE and PROCLIC gives "UNIDADE 000123, PROCLIC 45". Without a key, or
    // for a line of another width, the result is the whole trimmed line.
    if (l.chave.empty() || r.texto.size() != l.largura)
        return texto(r.texto).trimmed();
    QStringList partes;
    for (int i : l.chave) {
        const CampoLido& c = l.campos[std::size_t(i)];
        partes << c.nome + u' ' + valorCampo(r.texto, c);
    }
    return partes.join(QStringLiteral(", "));
}

// The records of both files that have one key: the same lines are the same records (a record that
// moved is not a difference); the rest are paired by fewest differing fields; what is left was
// removed or added.
void compararGrupo(const QString& kind, const LeiauteLido& l, std::vector<Registro>& ga, std::vector<Registro>& gb,
                   ResumoKind& resumo, OuvinteComparacao& ouvinte)
{
    // One flag per record on each side, set when the record is matched. Records still unmatched
    // after the passes below become changes, removals or additions.
    std::vector<bool> usadoA(ga.size()), usadoB(gb.size());
    // A group is small when the pair count is at most 10000, for example 100 records on each side.
    // Then each record of A is matched to the first unused identical line of B.
    const bool pequeno = ga.size() * gb.size() <= 10000;
    if (pequeno) {
        for (std::size_t i = 0; i < ga.size(); ++i)
            for (std::size_t j = 0; j < gb.size(); ++j)
                if (!usadoB[j] && ga[i].texto == gb[j].texto) {
                    usadoA[i] = usadoB[j] = true;
                    break;
                }
    } else {
        // a large group of one key: the same lines in order
        std::vector<std::size_t> ia(ga.size()), ib(gb.size());
        // The index lists are sorted by text, so the records themselves stay in place. The sort is
        // stable and keeps equal texts in file order, so repeated lines pair first with first.
        for (std::size_t i = 0; i < ia.size(); ++i)
            ia[i] = i;
        for (std::size_t j = 0; j < ib.size(); ++j)
            ib[j] = j;
        std::stable_sort(ia.begin(), ia.end(), [&](auto x, auto y) { return ga[x].texto < ga[y].texto; });
        std::stable_sort(ib.begin(), ib.end(), [&](auto x, auto y) { return gb[x].texto < gb[y].texto; });
        std::size_t i = 0, j = 0;
        // Walks both sorted lists like a merge: equal texts pair one to one, and otherwise the
        // smaller side advances. So a text found twice in A and once in B leaves one A record
        // unmatched.
        while (i < ia.size() && j < ib.size()) {
            const int c = ga[ia[i]].texto.compare(gb[ib[j]].texto);
            if (c == 0) {
                usadoA[ia[i++]] = usadoB[ib[j++]] = true;
            } else if (c < 0) {
                ++i;
            } else {
                ++j;
            }
        }
    }
    for (std::size_t i = 0; i < ga.size(); ++i) {
        if (usadoA[i])
            continue;
        // melhor stays -1 when no unused B record is left; menos holds the differing-field count
        // of the current best.
        int melhor = -1;
        int menos = 0;
        for (std::size_t j = 0; j < gb.size(); ++j) {
            if (usadoB[j])
                continue;
            // Large groups skip the field count and take the first unused B record in file order.
            if (!pequeno) {
                melhor = int(j);
                break;
            }
            const int n = quantosCamposDiferem(l, ga[i].texto, gb[j].texto);
            // The strict less-than keeps the earliest of several equally close candidates.
            if (melhor < 0 || n < menos) {
                melhor = int(j);
                menos = n;
            }
        }
        DiferencaRegistro d;
        d.kind = kind;
        d.linhaA = ga[i].linha;
        d.chave = chaveLegivel(l, ga[i]);
        usadoA[i] = true;
        // A record with a partner is reported as changed, with the fields that differ; a record
        // without one was removed.
        if (melhor >= 0) {
            usadoB[std::size_t(melhor)] = true;
            d.tipo = DiferencaRegistro::Tipo::Alterado;
            d.linhaB = gb[std::size_t(melhor)].linha;
            d.campos = camposAlterados(l, ga[i].texto, gb[std::size_t(melhor)].texto);
            ++resumo.alterados;
        } else {
            d.tipo = DiferencaRegistro::Tipo::Excluido;
            ++resumo.excluidos;
        }
        ouvinte.diferenca(d);
    }
    // Any B record still unused had no partner in A and is reported as added.
    for (std::size_t j = 0; j < gb.size(); ++j) {
        if (usadoB[j])
            continue;
        DiferencaRegistro d;
        d.kind = kind;
        d.tipo = DiferencaRegistro::Tipo::Incluido;
        d.linhaB = gb[j].linha;
        d.chave = chaveLegivel(l, gb[j]);
        ++resumo.incluidos;
        ouvinte.diferenca(d);
    }
}

// Whether the two files hold the same bytes; counts the lines of the first.
bool mesmosBytes(const QString& a, const QString& b, qint64& linhas)
{
    QFile fa(a), fb(b);
    // Both files must open before their sizes are compared, so an unreadable file throws even when
    // the sizes differ.
    if (!fa.open(QIODevice::ReadOnly))
        throw ErroES(erroLeitura(fa), a);
    if (!fb.open(QIODevice::ReadOnly))
        throw ErroES(erroLeitura(fb), b);
    // Different sizes return false at once and leave linhas as the caller set it.
    if (fa.size() != fb.size())
        return false;
    linhas = 0;
    char ultimo = '\n';
    // The files are compared in 1 MiB blocks, each counted for line ends as it passes.
    constexpr qint64 kBloco = 1 << 20;
    while (!fa.atEnd()) {
        const QByteArray ba = fa.read(kBloco);
        const QByteArray bb = fb.read(kBloco);
        if (ba.isEmpty() && fa.error() != QFileDevice::NoError)
            throw ErroES(erroLeitura(fa), a);
        if (ba != bb)
            return false;
        linhas += ba.count('\n');
        if (!ba.isEmpty())
            ultimo = ba.back();
    }
    // A last line without a line end counts once more: "a\nb" gives 2, "a\n" gives 1 and an empty
    // file gives 0, the same counts LeitorLinhas gives.
    if (ultimo != '\n')
        ++linhas;
    return true;
}

qint64 contarLinhas(const QString& caminho)
{
    // Used for a kind found in one folder only, where no records are compared.
    LeitorLinhas l(caminho);
    QByteArray linha;
    while (l.proxima(linha)) {
    }
    return l.numero();
}

void lerOrdenado(const QString& caminho, const LeiauteLido& l, Ordenacao& o, qint64& registros)
{
    LeitorLinhas leitor(caminho);
    QByteArray linha;
    while (leitor.proxima(linha)) {
        Registro r;
        r.chave = chaveDe(l, linha);
        r.linha = leitor.numero();
        r.texto = linha;
        o.adicionar(std::move(r));
    }
    // The last line number is the number of lines, and each line is one record.
    registros = leitor.numero();
    // After this call the Ordenacao is ready for proximo.
    o.terminar();
}

void compararKind(const Kind& kind, const LeiauteLido& l, const QString& a, const QString& b, ResumoKind& resumo,
                  OuvinteComparacao& ouvinte, const OpcoesComparacao& opcoes, QTemporaryDir& dir)
{
    qint64 linhas = 0;
    // Identical files report their line count on both sides and no difference.
    if (mesmosBytes(a, b, linhas)) {
        resumo.registrosA = resumo.registrosB = linhas;
        return;
    }
    // each side gets half of the memory
    Ordenacao oa(std::max<qint64>(opcoes.memoria / 2, 1), dir, kind.nome + QStringLiteral("-A"));
    Ordenacao ob(std::max<qint64>(opcoes.memoria / 2, 1), dir, kind.nome + QStringLiteral("-B"));
    // Both files are read and sorted completely before the walk below starts.
    lerOrdenado(a, l, oa, resumo.registrosA);
    lerOrdenado(b, l, ob, resumo.registrosB);

    Registro ra, rb;
    bool temA = oa.proximo(ra);
    bool temB = ob.proximo(rb);
    std::vector<Registro> ga, gb;
    while (temA || temB) {
        // The next group's key is the smaller of the two current keys; QByteArray's < uses the
        // same bytewise order as the sort. Example: keys k1 and k2 in A and k2 in B give a group
        // k1 with nothing from B, reported as removed, then a group k2 with both sides.
        const QByteArray chave = !temB || (temA && ra.chave < rb.chave) ? ra.chave : rb.chave;
        ga.clear();
        gb.clear();
        while (temA && ra.chave == chave) {
            ga.push_back(std::move(ra));
            temA = oa.proximo(ra);
        }
        while (temB && rb.chave == chave) {
            gb.push_back(std::move(rb));
            temB = ob.proximo(rb);
        }
        compararGrupo(kind.nome, l, ga, gb, resumo, ouvinte);
    }
}

// ---------------------------------------------------------------- what the folders are of

// The competence the first lines of the files carry: "AAAAMM" from the year-and-month fields,
// "AAAA" when only the fiscal year is written; the most frequent of the files.
QString competenciaDaPasta(const std::map<QString, QString>& arquivos)
{
    std::map<QString, int> anoMes, ano;
    for (const auto& [nomeKind, caminho] : arquivos) {
        const Kind* k = kindPorNome(nomeKind);
        QFile f(caminho);
        if (!k || !f.open(QIODevice::ReadOnly) || f.atEnd())
            continue;
        // Year 0 is passed because the year is what is being looked for; the layout of year 0
        // fixes the field positions here.
        const LeiauteLido l = leiauteDo(*k, 0);
        QByteArray linha = f.readLine(l.largura + 3);   // a longer line is not read whole
        while (linha.endsWith('\n') || linha.endsWith('\r'))
            linha.chop(1);
        // Only first lines of exactly the layout's width are split; any other first line adds
        // nothing.
        if (linha.size() != l.largura)
            continue;
        for (const CampoLido& c : l.campos) {
            if (c.papel != PapelCampo::Exercicio && c.papel != PapelCampo::Competencia)
                continue;
            // The field is decoded as Latin-1, and an empty answer from competenciaDoCampo is not
            // counted.
            const QString v = regras::competenciaDoCampo(c.papel, QString::fromLatin1(linha.mid(c.inicio, c.tamanho)));
            if (!v.isEmpty())
                ++(c.papel == PapelCampo::Competencia ? anoMes : ano)[v];
        }
    }
    // max_element returns the first of equal counts, and the map is sorted, so a tie goes to the
    // value that sorts first.
    auto maisFrequente = [](const std::map<QString, int>& m) {
        return std::max_element(m.begin(), m.end(), [](const auto& x, const auto& y) { return x.second < y.second; })
            ->first;
    };
    // Year-and-month values win over year-only values whenever any file gave one; an empty result
    // means no file gave either.
    if (!anoMes.empty())
        return maisFrequente(anoMes);
    if (!ano.empty())
        return maisFrequente(ano);
    return {};
}

// The entity named by the validation log written beside the files, when there is one.
QString entidadeDaPasta(const QDir& pasta)
{
    for (const QString& nome : pasta.entryList(QDir::Files)) {
        // The log's name is matched without regard to case, and only the first such file is read.
        if (nome.compare(QLatin1String("LOG_ERROS.XML"), Qt::CaseInsensitive) != 0)
            continue;
        QFile f(pasta.filePath(nome));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QXmlStreamReader r(&f);
        while (!r.atEnd() && !r.hasError()) {
            if (r.readNext() != QXmlStreamReader::StartElement)
                continue;
            // The first PARAMS element gives the entity, trimmed. Reaching ROWDATA first, a read
            // error or the end of the file gives an empty result.
            if (r.name() == QLatin1String("PARAMS"))
                return r.attributes().value(QLatin1String("ENTIDADE")).toString().trimmed();
            if (r.name() == QLatin1String("ROWDATA"))
                return {};
        }
        return {};
    }
    return {};
}

QString mostrarCompetencia(const QString& c)
{
    // "AAAAMM" becomes "MM/AAAA"; a four-character year or an empty text is shown as it is.
    return c.size() == 6 ? c.mid(4) + u'/' + c.left(4) : c;
}

QStringList diferencasDasPastas(const QDir& a, const QDir& b, const std::map<QString, QString>& arquivosA,
                                const std::map<QString, QString>& arquivosB, int& exercicioA, int& exercicioB)
{
    QStringList r;
    const QString ca = competenciaDaPasta(arquivosA);
    const QString cb = competenciaDaPasta(arquivosB);
    // The first four characters read as a number; an empty competence gives 0, which
    // compararPastas treats as an unknown year.
    exercicioA = ca.left(4).toInt();
    exercicioB = cb.left(4).toInt();
    if (!ca.isEmpty() && !cb.isEmpty()) {
        if (ca.left(4) != cb.left(4))
            r << QStringLiteral("Exercício diferente: %1 na primeira pasta, %2 na segunda.")
                     .arg(ca.left(4), cb.left(4));
        // Months are compared only when both folders gave a year and a month.
        if (ca.size() == 6 && cb.size() == 6 && ca != cb)
            r << QStringLiteral("Competência diferente: %1 na primeira pasta, %2 na segunda.")
                     .arg(mostrarCompetencia(ca), mostrarCompetencia(cb));
    }
    // Entities are compared only when both folders have a log that names one.
    const QString ea = entidadeDaPasta(a);
    const QString eb = entidadeDaPasta(b);
    if (!ea.isEmpty() && !eb.isEmpty() && ea != eb)
        r << QStringLiteral("Entidade diferente: %1 na primeira pasta, %2 na segunda.").arg(ea, eb);
    return r;
}

// The kind files of a folder (kind name -> path) and the names of the others.
std::map<QString, QString> arquivosDaPasta(const QString& pasta, QStringList& outros)
{
    const QDir dir(pasta);
    // Checked before listing, so an unreadable folder throws rather than looking empty.
    if (!QFileInfo(pasta).isDir() || !dir.isReadable())
        throw ErroES(
            QStringLiteral("Pasta inexistente ou sem permissão de leitura: %1").arg(QDir::toNativeSeparators(pasta)),
            pasta);
    std::map<QString, QString> r;
    for (const QFileInfo& info :
         dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase)) {
        const QString nome = info.fileName();
        // Only names ending in .rem, in any case, are looked up, by their upper-cased stem:
        // itemadesaoata.rem finds ITEMADESAOATA.
        const Kind* k = nome.endsWith(QLatin1String(".rem"), Qt::CaseInsensitive)
                            ? kindPorNome(nome.chopped(4).toUpper())
                            : nullptr;
        if (!k) {
            // compararPastas passes the same outros list for both folders, so a name found in both
            // is listed once.
            if (!outros.contains(nome))
                outros << nome;
            continue;
        }
        // Two names with the same upper-cased stem, such as a.rem and A.REM, map to one kind and
        // stop the comparison.
        if (r.count(k->nome))
            throw ErroES(QStringLiteral("A pasta %1 tem dois arquivos do tipo %2 (%3 e %4): deixe só um.")
                             .arg(QDir::toNativeSeparators(pasta), k->nome, QFileInfo(r[k->nome]).fileName(), nome),
                         pasta);
        // every file must be readable before anything is reported
        QFile f(info.absoluteFilePath());
        if (!f.open(QIODevice::ReadOnly))
            throw ErroES(erroLeitura(f), info.absoluteFilePath());
        r[k->nome] = info.absoluteFilePath();
    }
    return r;
}

}   // namespace

bool ResultadoComparacao::iguais() const
{
    return kindsDiferentes() == 0;
}

int ResultadoComparacao::kindsDiferentes() const
{
    return int(std::count_if(kinds.begin(), kinds.end(), [](const ResumoKind& k) { return k.diferente(); }));
}

ResultadoComparacao compararPastas(const QString& pastaA, const QString& pastaB, OuvinteComparacao& ouvinte,
                                   const OpcoesComparacao& opcoes)
{
    ResultadoComparacao r;
    // The paths are stored as absolute paths, so the report does not depend on the working folder.
    r.pastaA = QDir(pastaA).absolutePath();
    r.pastaB = QDir(pastaB).absolutePath();
    const std::map<QString, QString> arquivosA = arquivosDaPasta(pastaA, r.naoComparados);
    const std::map<QString, QString> arquivosB = arquivosDaPasta(pastaB, r.naoComparados);
    // The temporary folder and everything in it are removed when the function returns or throws.
    QTemporaryDir temporaria;
    if (!temporaria.isValid())
        throw ErroES(QStringLiteral("Não foi possível criar uma pasta temporária para a comparação: %1")
                         .arg(temporaria.errorString()),
                     temporaria.path());

    int exercicioA = 0, exercicioB = 0;
    // Folder differences are reported before any kind, and the years found here also choose the
    // layouts below.
    r.diferencasPasta = diferencasDasPastas(QDir(pastaA), QDir(pastaB), arquivosA, arquivosB, exercicioA, exercicioB);
    for (const QString& d : r.diferencasPasta)
        ouvinte.diferencaPasta(d);

    // The union of the kinds of both folders, in name order because it is a std::map; a path stays
    // empty when that folder lacks the kind.
    std::map<QString, std::pair<QString, QString>> todos;
    for (const auto& [k, caminho] : arquivosA)
        todos[k].first = caminho;
    for (const auto& [k, caminho] : arquivosB)
        todos[k].second = caminho;
    for (const auto& [nome, caminhos] : todos) {
        const Kind& kind = *kindPorNome(nome);
        // The layout uses the second folder's year, then the first folder's year, then year 0 when
        // neither is known.
        const LeiauteLido l = leiauteDo(kind, exercicioB ? exercicioB : exercicioA);
        ResumoKind resumo;
        resumo.kind = nome;
        resumo.arquivoA = caminhos.first.isEmpty() ? QString() : QFileInfo(caminhos.first).fileName();
        resumo.arquivoB = caminhos.second.isEmpty() ? QString() : QFileInfo(caminhos.second).fileName();
        // porLinha marks kinds without a usable key, which are compared line by line.
        resumo.porLinha = l.chave.empty();
        // A kind found in one folder only gets a line count and no record differences.
        if (caminhos.first.isEmpty())
            resumo.registrosB = contarLinhas(caminhos.second);
        else if (caminhos.second.isEmpty())
            resumo.registrosA = contarLinhas(caminhos.first);
        else
            compararKind(kind, l, caminhos.first, caminhos.second, resumo, ouvinte, opcoes, temporaria);
        ouvinte.kindComparado(resumo);
        r.kinds.push_back(resumo);
    }
    return r;
}

// ---------------------------------------------------------------- the report as text

void RelatorioComparacao::titulo(const QString& kind)
{
    // A heading, made of a blank line and then KIND.REM, is written only when the kind changes;
    // compararPastas finishes one kind before it starts the next, so each kind gets one heading.
    if (kind == m_kindAtual)
        return;
    m_kindAtual = kind;
    m_saida(QString());
    m_saida(kind + QStringLiteral(".REM"));
}

void RelatorioComparacao::diferencaPasta(const QString& texto)
{
    // m_inicio makes the introductory line appear only before the first folder difference.
    if (m_inicio)
        m_saida(QStringLiteral("As pastas não são do mesmo mês ou da mesma entidade:"));
    m_inicio = false;
    m_saida(QStringLiteral("  ") + texto);
}

void RelatorioComparacao::diferenca(const DiferencaRegistro& d)
{
    titulo(d.kind);
    switch (d.tipo) {
    case DiferencaRegistro::Tipo::Incluido:
        // Added records carry only the B line number, and removed records only the A line number.
        m_saida(QStringLiteral("  incluído (linha %1): %2").arg(d.linhaB).arg(d.chave));
        return;
    case DiferencaRegistro::Tipo::Excluido:
        m_saida(QStringLiteral("  excluído (linha %1): %2").arg(d.linhaA).arg(d.chave));
        return;
    case DiferencaRegistro::Tipo::Alterado:
        // A changed record adds one line per differing field, showing the value in the first
        // folder and then in the second.
        m_saida(QStringLiteral("  alterado (linha %1 → %2): %3").arg(d.linhaA).arg(d.linhaB).arg(d.chave));
        for (const CampoAlterado& c : d.campos)
            m_saida(QStringLiteral("    %1: \"%2\" → \"%3\"").arg(c.campo, c.antes, c.depois));
        return;
    }
}

void RelatorioComparacao::kindComparado(const ResumoKind& r)
{
    // Prints only when soNumaPasta holds; an empty arquivoB then means the file was in the first
    // folder.
    if (!r.soNumaPasta())
        return;
    titulo(r.kind);
    if (r.arquivoB.isEmpty())
        m_saida(QStringLiteral("  só na primeira pasta (%1, %2 registro(s))").arg(r.arquivoA).arg(r.registrosA));
    else
        m_saida(QStringLiteral("  só na segunda pasta (%1, %2 registro(s))").arg(r.arquivoB).arg(r.registrosB));
}

QStringList linhasResumoComparacao(const ResultadoComparacao& r)
{
    QStringList l;
    // Six columns: a negative width pads the name on the right to 42 characters, and the positive
    // widths align the counts to the right.
    const QString formato = QStringLiteral("%1 %2 %3 %4 %5 %6");
    int iguais = 0;
    bool cabecalho = false;
    for (const ResumoKind& k : r.kinds) {
        // Kinds that do not differ only add to the count line written after the table.
        if (!k.diferente()) {
            ++iguais;
            continue;
        }
        // The header is written just before the first differing kind, so folders with no
        // differences get no table.
        if (!cabecalho) {
            l << formato.arg(QStringLiteral("ARQUIVO"), -42)
                     .arg(QStringLiteral("ANTES"), 8)
                     .arg(QStringLiteral("DEPOIS"), 8)
                     .arg(QStringLiteral("INCLUÍDOS"), 10)
                     .arg(QStringLiteral("EXCLUÍDOS"), 10)
                     .arg(QStringLiteral("ALTERADOS"), 10);
            cabecalho = true;
        }
        QString nome = k.kind + QStringLiteral(".REM");
        // The suffix marks a kind found in one folder only, or one compared line by line.
        if (k.arquivoA.isEmpty())
            nome += QStringLiteral(" (só na 2ª)");
        else if (k.arquivoB.isEmpty())
            nome += QStringLiteral(" (só na 1ª)");
        else if (k.porLinha)
            nome += QStringLiteral(" (por linha)");
        l << formato.arg(nome, -42)
                 .arg(k.registrosA, 8)
                 .arg(k.registrosB, 8)
                 .arg(k.incluidos, 10)
                 .arg(k.excluidos, 10)
                 .arg(k.alterados, 10);
    }
    if (iguais > 0)
        l << QStringLiteral("%1 arquivo(s) com os mesmos registros nas duas pastas.").arg(iguais);
    if (!r.naoComparados.isEmpty())
        l << QStringLiteral("Não comparados (nome que não é de arquivo de remessa): %1")
                 .arg(r.naoComparados.join(QStringLiteral(", ")));
    // Equal folders are those where kindsDiferentes counts no differing kind; otherwise that count
    // is reported.
    if (r.iguais())
        l << QStringLiteral("As pastas têm os mesmos registros.");
    else
        l << QStringLiteral("As pastas diferem em %1 tipo(s) de arquivo.").arg(r.kindsDiferentes());
    return l;
}
