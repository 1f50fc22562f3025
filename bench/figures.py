# SPDX-License-Identifier: MIT
"""Rewrites every figure of a page that is bound to a cell of the benchmark
report, "FIGURE<!-- title; row; column -->", with that cell's number, after
bench/run.sh has written a new report. The binding reads as the test
TheFiguresOnThePageAreThoseOfTheirCellsInTheReport reads it: the title is
part of a heading, the row the beginnings of cells of one row, separated by
commas, and the column a header's cell. A binding that finds no one cell is
named, and the page is left as it was.

usage: figures.py PAGE.md [REPORT.md]   (docs/benchmarks.md by default)
"""

import re
import sys


def champs(ligne, separateur):
    return [champ.strip() for champ in ligne.strip().strip("|").split(separateur)]


def tableaux(rapport):
    """Each table of the report: its heading, its header cells and its rows."""
    resultat, titre = [], ""
    for ligne in rapport.split("\n"):
        if ligne.startswith("## "):
            titre = ligne[3:]
        elif not ligne.startswith("|"):
            continue
        elif not resultat or resultat[-1][0] != titre:
            resultat.append((titre, champs(ligne, "|"), []))
        elif not ligne.startswith("|---"):
            resultat[-1][2].append(champs(ligne, "|"))
    return resultat


def cellule(liste, liaison):
    parties = [partie.strip() for partie in liaison.split(";")]
    if len(parties) != 3:
        return None
    cles = [cle.strip() for cle in parties[1].split(",")]
    trouvees = []
    for titre, entete, rangees in liste:
        if parties[0] not in titre or parties[2] not in entete:
            continue
        indice = entete.index(parties[2])
        for rangee in rangees:
            if all(any(valeur.startswith(cle) for valeur in rangee) for cle in cles) \
                    and indice < len(rangee):
                trouvees.append(rangee[indice])
    return trouvees[0].split(" ")[0] if len(trouvees) == 1 else None


def main():
    page = sys.argv[1]
    rapport = sys.argv[2] if len(sys.argv) > 2 else "docs/benchmarks.md"
    with open(rapport) as fichier:
        liste = tableaux(fichier.read())
    with open(page) as fichier:
        texte = fichier.read()
    manquees = []

    def remplacer(trouve):
        nombre = cellule(liste, trouve.group(2))
        if nombre is None:
            manquees.append(trouve.group(2))
            return trouve.group(0)
        return f"{nombre}<!-- {trouve.group(2)} -->"

    nouveau = re.sub(r"(\d[\d.,]*)<!-- ([^>]*;[^>]*;[^>]*) -->", remplacer, texte)
    if manquees:
        for liaison in manquees:
            print(f"{page}: no one cell for: {liaison}", file=sys.stderr)
        return 1
    with open(page, "w") as fichier:
        fichier.write(nouveau)
    return 0


if __name__ == "__main__":
    sys.exit(main())
