#!/usr/bin/env python3
"""Generation of March for the town hall of a town and of a state capital, per group and in total.

Usage: bench/desempenho.py [--zomir build/bin/zomir] [--pasta /tmp/zomir-desempenho]
                           [--portes cidade,capital] [--entidade 1] [--mes 3] [--rodadas 3]
                           [--grupos ORCAMENTO,...,TOTAL]

1. Creates the demonstration installations `zomir demo PASTA/<porte> --porte <porte>` once: a
   folder that already holds one is reused (its creation time and size are kept beside it).
2. For each installation, each group (ORCAMENTO, CONTABIL, EXECUCAO, JURIDICO, OBRAS) and all
   groups together: `zomir gerar --grupos G` under /usr/bin/time -v (wall time, peak RSS), the
   lines and bytes of the .rem files it wrote, and the database's own time for the same queries:
   the run logs them (`--sql`) and isql-fb runs them with the output thrown away. Runs alternate
   gerar / isql / one pass for the given rounds; the medians are printed, the ratio gerar / isql
   and the ratio gerar / one pass.
3. The one pass: isql-fb summing the month's whole ledger once (`SELECT UG, BALCO, SUM(DEBIT),
   SUM(CREDI) FROM CONDIA_TCE WHERE EXTRACT(MONTH FROM DATAE) = <mes> GROUP BY UG, BALCO`), the least
   the database needs to read the month; measured in the same rounds as the run it is set beside.
4. The ledger's states (--partes estados), on the last size profile: the month of all groups
   (a) as the installation was built (the schema's indexes made before the data: statistics 0),
   (b) with two more ledger indexes made on the loaded data, CONDIA_TCE (BALCO, DATAE) and
   (IE, DATAE), which get statistics while the old ones keep 0 (as an index added later by the
   suite), and (c) with every index measured again (SET STATISTICS, as after a restore). Each state
   is a copy of the installation, made once beside it. Runs alternate gerar / one pass; printed:
   the medians, the ratio to the one pass (pair by pair), peak memory, files, and the time of each
   kind (from when each file was last written, in the order the run wrote them).
5. Every entity at once (--partes todas): `zomir gerar --entidade todas` against each entity
   alone, alternated; the ratio to the slowest entity alone and the CPU (user + system) against
   the single runs' sum.
6. The window (--partes janela, with --janela build/bin/zomir_bench_janela): the same month run
   by the generation window offscreen against the command line, alternated; the ratio pair by pair.
Prints Markdown tables (docs/desempenho.md).
"""
import argparse, json, os, re, shutil, statistics, subprocess, sys, tempfile, time

GRUPOS = ["ORCAMENTO", "CONTABIL", "EXECUCAO", "JURIDICO", "OBRAS"]


def cronometrar(cmd):
    t = time.perf_counter()
    r = subprocess.run(["/usr/bin/time", "-v"] + cmd, capture_output=True, text=True)
    parede = time.perf_counter() - t
    m = re.search(r"Maximum resident set size \(kbytes\): (\d+)", r.stderr)
    return parede, (int(m.group(1)) / 1024 if m else -1.0), r.returncode


def cronometrar_cpu(cmd, env=None):
    """Wall seconds, peak RSS (MB), exit code and CPU seconds (user + system) of a command."""
    t = time.perf_counter()
    r = subprocess.run(["/usr/bin/time", "-v"] + cmd, capture_output=True, text=True, env=env)
    parede = time.perf_counter() - t
    m = re.search(r"Maximum resident set size \(kbytes\): (\d+)", r.stderr)
    u = re.search(r"User time \(seconds\): ([\d.]+)", r.stderr)
    k = re.search(r"System time \(seconds\): ([\d.]+)", r.stderr)
    cpu = (float(u.group(1)) if u else 0.0) + (float(k.group(1)) if k else 0.0)
    return parede, (int(m.group(1)) / 1024 if m else -1.0), r.returncode, cpu


def tamanho(pasta):
    return sum(os.path.getsize(os.path.join(d, f)) for d, _, fs in os.walk(pasta) for f in fs)


def instalacao(zomir, pasta, porte):
    destino = os.path.join(pasta, porte)
    info = os.path.join(pasta, porte + ".json")
    if os.path.exists(os.path.join(destino, "TAVO.INI")) and os.path.exists(info):
        return destino, json.load(open(info))
    shutil.rmtree(destino, ignore_errors=True)
    os.makedirs(pasta, exist_ok=True)
    segundos, rss, rc = cronometrar([zomir, "demo", destino, "--porte", porte])
    if rc != 0:
        sys.exit(f"zomir demo {destino} --porte {porte} terminou com código {rc}")
    dados = {"criacao_s": round(segundos, 1), "rss_mb": round(rss), "bytes": tamanho(destino)}
    json.dump(dados, open(info, "w"))
    return destino, dados


def script_isql(log_sql, destino):
    texto = open(log_sql, encoding="utf-8", errors="replace").read()
    partes = re.split(r"^--\*{10} .* \*{10}\s*$", texto, flags=re.M)
    consultas = [p.strip() for p in partes if p.strip()]
    with open(destino, "w", encoding="utf-8") as f:
        f.write("SET HEADING OFF;\nOUTPUT /dev/null;\n")
        for q in consultas:
            f.write(q.rstrip(";") + ";\n")
        f.write("OUTPUT;\n")
    return len(consultas)


def linhas_e_bytes(pasta):
    linhas = bytes_ = 0
    for f in os.listdir(pasta):
        if f.lower().endswith(".rem"):
            dados = open(os.path.join(pasta, f), "rb").read()
            linhas += dados.count(b"\n")
            bytes_ += len(dados)
    return linhas, bytes_


def script_uma_passada(mes, destino):
    with open(destino, "w", encoding="utf-8") as f:
        f.write("SET HEADING OFF;\nOUTPUT /dev/null;\n")
        f.write(f"SELECT UG, BALCO, SUM(DEBIT), SUM(CREDI) FROM CONDIA_TCE WHERE EXTRACT(MONTH FROM DATAE) = {mes} "
                "GROUP BY UG, BALCO;\n")
        f.write("OUTPUT;\n")


def medir(zomir, inst, entidade, mes, grupos, rodadas):
    ini = open(os.path.join(inst, "TAVO.INI"), encoding="latin-1").read()
    ano = re.search(r"(?im)^\s*ano\s*=\s*(\d{4})", ini).group(1)
    banco = os.path.join(inst, f"ARQ{ano}", f"TAVO{ano}.FDB")
    tmp = tempfile.mkdtemp(prefix="zomir-desempenho-")
    try:
        saida, log_sql, script, passada = (os.path.join(tmp, n)
                                           for n in ("saida", "consultas.sql", "isql.sql", "passada.sql"))
        os.makedirs(saida)
        gerar = [zomir, "gerar", "--config", inst, "--entidade", str(entidade), "--mes", f"{mes:02d}",
                 "--pasta", saida, "--log", os.path.join(tmp, "LOG_ERROS.XML"), "--sql", log_sql]
        if grupos:
            gerar += ["--grupos", grupos]
        _, _, rc = cronometrar(gerar)   # warm-up, and the query log
        if rc not in (0, 1):
            return {"erro": f"código {rc}"}
        linhas, bytes_ = linhas_e_bytes(saida)
        consultas = script_isql(log_sql, script)
        script_uma_passada(mes, passada)
        isql = ["isql-fb", "-q", "-ch", "UTF8", "-u", "GIRTAVO8", "-p", "x", "-i", script, banco]
        uma = ["isql-fb", "-q", "-ch", "UTF8", "-u", "GIRTAVO8", "-p", "x", "-i", passada, banco]
        tg, ti, tu, rss = [], [], [], []
        for _ in range(rodadas):
            a, m, _ = cronometrar(gerar)
            b, _, _ = cronometrar(isql)
            c, _, _ = cronometrar(uma)
            tg.append(a)
            ti.append(b)
            tu.append(c)
            rss.append(m)
        return {"tempo": statistics.median(tg), "rss": max(rss), "linhas": linhas, "bytes": bytes_,
                "isql": statistics.median(ti), "razao": statistics.median(a / b for a, b in zip(tg, ti)),
                "passada": statistics.median(tu), "razao_passada": statistics.median(a / c for a, c in zip(tg, tu)),
                "consultas": consultas}
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


def banco_do_exercicio(inst):
    ini = open(os.path.join(inst, "TAVO.INI"), encoding="latin-1").read()
    ano = re.search(r"(?im)^\s*ano\s*=\s*(\d{4})", ini).group(1)
    return os.path.join(inst, f"ARQ{ano}", f"TAVO{ano}.FDB")


def isql(banco, script):
    r = subprocess.run(["isql-fb", "-q", "-ch", "UTF8", "-u", "GIRTAVO8", "-p", "x", "-i", script, banco],
                       capture_output=True, text=True)
    if r.returncode != 0 or "Statement failed" in r.stderr:
        sys.exit(f"isql-fb {script}: {r.stderr.strip()}")
    return r.stdout


ESTADOS = [("como criada", None),
           ("dois índices a mais", "indices"),
           ("todos os índices medidos", "medidos")]


def estado(inst, nome):
    """A copy of the installation in the ledger state `nome` ("indices", "medidos"), made once."""
    if nome is None:
        return inst
    destino = f"{inst}-{nome}"
    pronto = os.path.join(destino, ".estado-pronto")
    if os.path.exists(pronto):
        return destino
    shutil.rmtree(destino, ignore_errors=True)
    shutil.copytree(inst, destino, symlinks=True)
    ini = os.path.join(destino, "TAVO.INI")
    texto = open(ini, encoding="latin-1").read()
    open(ini, "w", encoding="latin-1").write(texto.replace(os.path.abspath(inst) + "/", os.path.abspath(destino) + "/"))
    banco = banco_do_exercicio(destino)
    with tempfile.NamedTemporaryFile("w", suffix=".sql", delete=False) as f:
        # made on the loaded ledger: these get statistics, the schema's indexes keep theirs
        f.write("CREATE INDEX IDX_DESEMPENHO_BALCO_DATAE ON CONDIA_TCE (BALCO, DATAE);\n"
                "CREATE INDEX IDX_DESEMPENHO_IE_DATAE ON CONDIA_TCE (IE, DATAE);\nCOMMIT;\n")
    isql(banco, f.name)
    if nome == "medidos":
        with open(f.name, "w") as g:
            g.write("SET HEADING OFF;\nSELECT 'SET STATISTICS INDEX ' || TRIM(RDB$INDEX_NAME) || ';' FROM RDB$INDICES "
                    "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0;\n")
        comandos = [l.strip() for l in isql(banco, f.name).splitlines() if l.strip().startswith("SET STATISTICS")]
        with open(f.name, "w") as g:
            g.write("\n".join(comandos) + "\nCOMMIT;\n")
        isql(banco, f.name)
    os.unlink(f.name)
    open(pronto, "w").close()
    return destino


def tempos_por_kind(saida, linhas_saida, inicio):
    """Seconds of each kind: from the end of the previous file (or the start) to its last write."""
    ordem = [l.split()[0] for l in linhas_saida.splitlines() if re.match(r"^\S+\.rem\s", l)]
    r, antes = {}, inicio
    for f in ordem:
        caminho = os.path.join(saida, f)
        if not os.path.exists(caminho):
            continue
        fim = os.stat(caminho).st_mtime_ns / 1e9
        r[f[:-4].upper()] = max(0.0, fim - antes)
        antes = fim
    return r


def medir_estado(zomir, inst, entidade, mes, rodadas):
    banco = banco_do_exercicio(inst)
    tmp = tempfile.mkdtemp(prefix="zomir-desempenho-")
    try:
        saida, passada = os.path.join(tmp, "saida"), os.path.join(tmp, "passada.sql")
        script_uma_passada(mes, passada)
        gerar = [zomir, "gerar", "--config", inst, "--entidade", str(entidade), "--mes", f"{mes:02d}",
                 "--pasta", saida, "--log", os.path.join(tmp, "LOG_ERROS.XML")]
        uma = ["isql-fb", "-q", "-ch", "UTF8", "-u", "GIRTAVO8", "-p", "x", "-i", passada, banco]
        tg, tu, rss, kinds, arquivos = [], [], [], {}, 0
        for rodada in range(rodadas + 1):   # the first is the warm-up
            shutil.rmtree(saida, ignore_errors=True)
            os.makedirs(saida)
            inicio = time.time()
            t = time.perf_counter()
            r = subprocess.run(["/usr/bin/time", "-v"] + gerar, capture_output=True, text=True)
            a = time.perf_counter() - t
            if r.returncode not in (0, 1):
                return {"erro": f"código {r.returncode}"}
            m = re.search(r"Maximum resident set size \(kbytes\): (\d+)", r.stderr)
            c, _, _ = cronometrar(uma)
            if rodada == 0:
                continue
            tg.append(a)
            tu.append(c)
            rss.append(int(m.group(1)) / 1024 if m else -1.0)
            arquivos = len([f for f in os.listdir(saida) if f.lower().endswith(".rem")])
            for k, v in tempos_por_kind(saida, r.stdout, inicio).items():
                kinds.setdefault(k, []).append(v)
        return {"tempo": statistics.median(tg), "passada": statistics.median(tu),
                "razao": statistics.median(a / c for a, c in zip(tg, tu)), "rss": max(rss), "arquivos": arquivos,
                "kinds": {k: statistics.median(v) for k, v in kinds.items()}}
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


def entidades(inst):
    banco = banco_do_exercicio(inst)
    with tempfile.NamedTemporaryFile("w", suffix=".sql", delete=False) as f:
        f.write("SET HEADING OFF;\nSELECT EMPRESA FROM TABEMPRESA ORDER BY EMPRESA;\n")
    r = [int(l) for l in isql(banco, f.name).split() if l.strip().isdigit()]
    os.unlink(f.name)
    return r


def medir_todas(zomir, inst, mes, rodadas):
    tmp = tempfile.mkdtemp(prefix="zomir-desempenho-")
    try:
        def gerar(ent):
            saida = os.path.join(tmp, f"saida-{ent}")
            shutil.rmtree(saida, ignore_errors=True)
            cmd = [zomir, "gerar", "--config", inst, "--entidade", str(ent), "--mes", f"{mes:02d}", "--pasta", saida]
            if ent != "todas":
                cmd += ["--log", os.path.join(tmp, f"LOG-{ent}.XML")]
            return cronometrar_cpu(cmd)
        ents = entidades(inst)
        for e in ents + ["todas"]:   # warm-up
            gerar(e)
        razoes, cpus, todas, maiores = [], [], [], []
        for _ in range(rodadas):
            sozinhas = [gerar(e) for e in ents]
            t = gerar("todas")
            maior = max(p for p, _, _, _ in sozinhas)
            razoes.append(t[0] / maior)
            cpus.append(t[3] / sum(c for _, _, _, c in sozinhas))
            todas.append(t[0])
            maiores.append(maior)
        return {"entidades": len(ents), "todas": statistics.median(todas), "maior": statistics.median(maiores),
                "razao": statistics.median(razoes), "cpu": statistics.median(cpus)}
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


def medir_janela(zomir, janela, inst, entidade, mes, rodadas):
    tmp = tempfile.mkdtemp(prefix="zomir-desempenho-")
    try:
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        comuns = ["--config", inst, "--entidade", str(entidade), "--mes", f"{mes:02d}"]
        linha = [zomir, "gerar"] + comuns + ["--pasta", os.path.join(tmp, "cli"),
                                              "--log", os.path.join(tmp, "LOG-cli.XML")]
        tela = [janela] + comuns + ["--pasta", os.path.join(tmp, "janela")]
        cronometrar_cpu(linha)
        cronometrar_cpu(tela, env)
        tj, tc, razoes = [], [], []
        for _ in range(rodadas):
            c = cronometrar_cpu(linha)[0]
            j, _, rc, _ = cronometrar_cpu(tela, env)
            if rc != 0:
                return {"erro": f"janela: código {rc}"}
            tj.append(j)
            tc.append(c)
            razoes.append(j / c)
        return {"janela": statistics.median(tj), "linha": statistics.median(tc), "razao": statistics.median(razoes)}
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--zomir", default="build/bin/zomir")
    p.add_argument("--pasta", default=os.path.join(tempfile.gettempdir(), "zomir-desempenho"))
    p.add_argument("--portes", default="cidade,capital")
    p.add_argument("--entidade", type=int, default=1)
    p.add_argument("--mes", type=int, default=3)
    p.add_argument("--rodadas", type=int, default=3)
    p.add_argument("--grupos", default=",".join(GRUPOS + ["TOTAL"]), help="grupos a medir (TOTAL: todos juntos)")
    p.add_argument("--partes", default="grupos,estados,todas,janela",
                   help="o que medir: grupos, estados (do razão, no último porte), todas (--entidade todas), "
                        "janela (com --janela)")
    p.add_argument("--janela", default="build/bin/zomir_bench_janela",
                   help="o programa que gera o mês pela janela de geração sem tela")
    p.add_argument("--kinds", type=int, default=8, help="quantos tipos mostrar na tabela por tipo")
    a = p.parse_args()
    zomir = os.path.abspath(a.zomir)
    partes = a.partes.split(",")

    instalacoes = {}
    for porte in a.portes.split(","):
        instalacoes[porte] = instalacao(zomir, a.pasta, porte)
    print("| porte | criação (s) | tamanho em disco (MB) |")
    print("|---|---:|---:|")
    for porte, (_, d) in instalacoes.items():
        print(f"| {porte} | {d['criacao_s']:.1f} | {d['bytes'] / 2**20:.0f} |")
    print()
    print(f"Entidade {a.entidade}, mês {a.mes:02d}, mediana de {a.rodadas} rodadas alternadas.")
    if "grupos" in partes:
        grupos(zomir, instalacoes, a)
    ultimo = list(instalacoes)[-1]
    inst = instalacoes[ultimo][0]
    if "estados" in partes:
        estados(zomir, ultimo, inst, a)
    if "todas" in partes:
        r = medir_todas(zomir, inst, a.mes, a.rodadas)
        print()
        print(f"Todas as entidades de uma vez ({ultimo}, {r['entidades']} entidades): `--entidade todas` "
              f"{r['todas']:.2f} s, a entidade mais lenta sozinha {r['maior']:.2f} s: razão {r['razao']:.2f}; "
              f"CPU {r['cpu']:.2f} vez a soma das entidades uma depois da outra.", flush=True)
    if "janela" in partes:
        print()
        if not os.path.exists(a.janela):
            print(f"Janela: {a.janela} não existe (compile com scripts/compilar.sh --testes).")
        else:
            r = medir_janela(zomir, os.path.abspath(a.janela), inst, a.entidade, a.mes, a.rodadas)
            if "erro" in r:
                print(f"Janela: {r['erro']}")
            else:
                print(f"Janela de geração sem tela ({ultimo}): {r['janela']:.2f} s, linha de comando "
                      f"{r['linha']:.2f} s: razão {r['razao']:.2f}.", flush=True)


def estados(zomir, porte, inst, a):
    print()
    print(f"Estados do razão ({porte}, todos os grupos): razão ao tempo de uma passada medida nas mesmas rodadas.")
    print()
    print("| estado | tempo (s) | uma passada (s) | razão à passada | RSS máx. (MB) | arquivos |")
    print("|---|---:|---:|---:|---:|---:|")
    resultados = []
    for nome, chave in ESTADOS:
        r = medir_estado(zomir, estado(inst, chave), a.entidade, a.mes, a.rodadas)
        resultados.append((nome, r))
        if "erro" in r:
            print(f"| {nome} | {r['erro']} | | | | |", flush=True)
            continue
        print(f"| {nome} | {r['tempo']:.2f} | {r['passada']:.2f} | {r['razao']:.1f} | {r['rss']:.0f} | "
              f"{r['arquivos']} |", flush=True)
    validos = [(n, r) for n, r in resultados if "erro" not in r]
    if not validos:
        return
    # the kinds that take longest in any state, then the rest together
    maiores = sorted({k for _, r in validos for k in r["kinds"]},
                     key=lambda k: -max(r["kinds"].get(k, 0.0) for _, r in validos))[:a.kinds]
    print()
    print("Segundos por tipo (do fim do arquivo anterior ao fim do seu):")
    print()
    print("| tipo | " + " | ".join(n for n, _ in validos) + " |")
    print("|---|" + "---:|" * len(validos))
    for k in maiores:
        print(f"| {k} | " + " | ".join(f"{r['kinds'].get(k, 0.0):.2f}" for _, r in validos) + " |")
    print(f"| os outros | " + " | ".join(
        f"{sum(v for k, v in r['kinds'].items() if k not in maiores):.2f}" for _, r in validos) + " |")


def grupos(zomir, instalacoes, a):
    print()
    print("| porte | grupo | tempo (s) | RSS máx. (MB) | linhas | bytes | consultas | isql (s) | razão | "
          "uma passada (s) | razão à passada |")
    print("|---|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|")
    for porte, (inst, _) in instalacoes.items():
        for nome in a.grupos.upper().split(","):
            r = medir(zomir, inst, a.entidade, a.mes, None if nome == "TOTAL" else nome, a.rodadas)
            if "erro" in r:
                print(f"| {porte} | {nome} | {r['erro']} | | | | | | | | |")
                continue
            print(f"| {porte} | {nome} | {r['tempo']:.2f} | {r['rss']:.0f} | {r['linhas']} | {r['bytes']} | "
                  f"{r['consultas']} | {r['isql']:.2f} | {r['razao']:.2f} | {r['passada']:.2f} | "
                  f"{r['razao_passada']:.1f} |", flush=True)


main()
