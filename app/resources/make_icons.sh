#!/usr/bin/env bash
# Draws the program's icons into OUTDIR: the program icon and the ten letter
# icons of the diacritic buttons (114-118 ă â î ş ţ, 119-123 Ă Â Î Ş Ţ).
set -euo pipefail
out="$1"
mkdir -p "$out"
font=DejaVu-Sans-Bold
ink='#1a3f7a'

letters=(ă â î ş ţ Ă Â Î Ş Ţ)
for i in "${!letters[@]}"; do
  id=$((114 + i))
  convert -background none -fill "$ink" -font "$font" -size 24x24 -gravity center \
    label:"${letters[$i]}" "$out/letter_$id.png"
  convert "$out/letter_$id.png" "$out/letter_$id.ico"
done

# The program icon: a white V on a blue disc, in three sizes.
convert -size 48x48 xc:none -fill "$ink" -draw 'circle 24,24 24,2' \
  -fill white -font "$font" -pointsize 32 -gravity center -annotate +0+1 V \
  -define icon:auto-resize=48,32,16 "$out/veluniaV.ico"
