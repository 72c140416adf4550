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
Prints a Markdown table (the README's "Desempenho" section).
"""
import argparse, json, os, re, shutil, statistics, subprocess, sys, tempfile, time

GRUPOS = ["ORCAMENTO", "CONTABIL", "EXECUCAO", "JURIDICO", "OBRAS"]


def cronometrar(cmd):
    t = time.perf_counter()
    r = subprocess.run(["/usr/bin/time", "-v"] + cmd, capture_output=True, text=True)
    parede = time.perf_counter() - t
    m = re.search(r"Maximum resident set size \(kbytes\): (\d+)", r.stderr)
    return parede, (int(m.group(1)) / 1024 if m else -1.0), r.returncode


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


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--zomir", default="build/bin/zomir")
    p.add_argument("--pasta", default=os.path.join(tempfile.gettempdir(), "zomir-desempenho"))
    p.add_argument("--portes", default="cidade,capital")
    p.add_argument("--entidade", type=int, default=1)
    p.add_argument("--mes", type=int, default=3)
    p.add_argument("--rodadas", type=int, default=3)
    p.add_argument("--grupos", default=",".join(GRUPOS + ["TOTAL"]), help="grupos a medir (TOTAL: todos juntos)")
    a = p.parse_args()
    zomir = os.path.abspath(a.zomir)

    instalacoes = {}
    for porte in a.portes.split(","):
        instalacoes[porte] = instalacao(zomir, a.pasta, porte)
    print("| porte | criação (s) | tamanho em disco (MB) |")
    print("|---|---:|---:|")
    for porte, (_, d) in instalacoes.items():
        print(f"| {porte} | {d['criacao_s']:.1f} | {d['bytes'] / 2**20:.0f} |")
    print()
    print(f"Entidade {a.entidade}, mês {a.mes:02d}, mediana de {a.rodadas} rodadas alternadas.")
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
