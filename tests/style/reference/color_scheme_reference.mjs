// Prints the Material 3 tonal-spot scheme that the reference library builds for each seed.
// Usage: node color_scheme_reference.mjs <package dir> <seed hex>...
// Output: one line per seed and brightness: "<seed> <light|dark> <role>=<AARRGGBB> ...".
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const [packageDir, ...seeds] = process.argv.slice(2);
const lib = await import(pathToFileURL(path.join(packageDir, 'index.js')).href);
const { Hct, SchemeTonalSpot, MaterialDynamicColors } = lib;

// Role names as the shell spells them, beside the reference's names.
const roles = {
  primary: 'primary', on_primary: 'onPrimary',
  primary_container: 'primaryContainer', on_primary_container: 'onPrimaryContainer',
  secondary: 'secondary', on_secondary: 'onSecondary',
  secondary_container: 'secondaryContainer', on_secondary_container: 'onSecondaryContainer',
  tertiary: 'tertiary', on_tertiary: 'onTertiary',
  tertiary_container: 'tertiaryContainer', on_tertiary_container: 'onTertiaryContainer',
  error: 'error', on_error: 'onError',
  error_container: 'errorContainer', on_error_container: 'onErrorContainer',
  surface: 'surface', on_surface: 'onSurface', on_surface_variant: 'onSurfaceVariant',
  outline: 'outline', outline_variant: 'outlineVariant',
  shadow: 'shadow', scrim: 'scrim',
  inverse_surface: 'inverseSurface', on_inverse_surface: 'inverseOnSurface',
  inverse_primary: 'inversePrimary', surface_tint: 'surfaceTint',
  primary_fixed: 'primaryFixed', primary_fixed_dim: 'primaryFixedDim',
  on_primary_fixed: 'onPrimaryFixed', on_primary_fixed_variant: 'onPrimaryFixedVariant',
  secondary_fixed: 'secondaryFixed', secondary_fixed_dim: 'secondaryFixedDim',
  on_secondary_fixed: 'onSecondaryFixed', on_secondary_fixed_variant: 'onSecondaryFixedVariant',
  tertiary_fixed: 'tertiaryFixed', tertiary_fixed_dim: 'tertiaryFixedDim',
  on_tertiary_fixed: 'onTertiaryFixed', on_tertiary_fixed_variant: 'onTertiaryFixedVariant',
  surface_dim: 'surfaceDim', surface_bright: 'surfaceBright',
  surface_container_lowest: 'surfaceContainerLowest', surface_container_low: 'surfaceContainerLow',
  surface_container: 'surfaceContainer', surface_container_high: 'surfaceContainerHigh',
  // The shell's "surface_variant" key names surface container highest, not the library's
  // older surface variant role.
  surface_variant: 'surfaceContainerHighest',
};

const hex = (argb) => (argb >>> 0).toString(16).padStart(8, '0');
for (const seed of seeds) {
  for (const dark of [false, true]) {
    const scheme = new SchemeTonalSpot(Hct.fromInt(parseInt(seed, 16) >>> 0), dark, 0.0);
    const parts = Object.entries(roles).map(
        ([name, ref]) => `${name}=${hex(MaterialDynamicColors[ref].getArgb(scheme))}`);
    console.log(`${seed} ${dark ? 'dark' : 'light'} ${parts.join(' ')}`);
  }
}
