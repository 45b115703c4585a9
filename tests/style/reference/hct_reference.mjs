// Prints the sRGB color that the reference library solves for each HCT triple.
// Usage: node hct_reference.mjs <package dir> <hue,chroma,tone>...
// Output: one line per triple: "<hue,chroma,tone> <AARRGGBB>".
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const [packageDir, ...triples] = process.argv.slice(2);
const { Hct } = await import(pathToFileURL(path.join(packageDir, 'index.js')).href);

for (const triple of triples) {
  const [hue, chroma, tone] = triple.split(',').map(Number);
  const argb = Hct.from(hue, chroma, tone).toInt();
  console.log(`${triple} ${(argb >>> 0).toString(16).padStart(8, '0')}`);
}
