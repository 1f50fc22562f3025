// SPDX-License-Identifier: MIT
// Parses every Mermaid block of the Markdown files named with Mermaid's own
// parser, as a page that renders them would; any error fails the run.
//   node mermaid.mjs FILE.md...
import { readFileSync } from "node:fs";
import { JSDOM } from "jsdom";

const { window } = new JSDOM("<!doctype html><html><body></body></html>");
globalThis.window = window;
globalThis.document = window.document;

const { default: mermaid } = await import("mermaid");
mermaid.initialize({ startOnLoad: false });

let blocs = 0;
let erreurs = 0;
for (const fichier of process.argv.slice(2)) {
  const lignes = readFileSync(fichier, "utf8").split("\n");
  for (let i = 0; i < lignes.length; ++i) {
    if (lignes[i].trim() !== "```mermaid") continue;
    const debut = i + 1;
    const corps = [];
    for (++i; i < lignes.length && lignes[i].trim() !== "```"; ++i) corps.push(lignes[i]);
    ++blocs;
    try {
      await mermaid.parse(corps.join("\n"));
    } catch (erreur) {
      ++erreurs;
      console.error(`${fichier}:${debut + 1}: ${erreur.message ?? erreur}`);
    }
  }
}
console.log(`${blocs} Mermaid blocks, ${erreurs} with errors`);
process.exit(erreurs > 0 || blocs === 0 ? 1 : 0);
