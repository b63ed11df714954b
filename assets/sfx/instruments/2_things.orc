; Things that are struck, blown, rubbed and squeezed. At gain=0 all are about equally loud.

; Materials. Each mode is a frequency ratio, a strength, and the share of the note that it rings for.
gi_marimba ftgen 0, 0,  -9, -2, 1,1,1,  3.98,.3,.3,   9.2,.08,.1
gi_kalimba ftgen 0, 0, -12, -2, 1,1,1,  2,.12,.6,     5.9,.16,.16,  8.7,.04,.08
gi_chime   ftgen 0, 0, -12, -2, 1,1,1,  2.76,.2,.45,  5.4,.07,.2,   8.93,.03,.1
gi_bell    ftgen 0, 0, -15, -2, 1,1,1,  1.006,.4,.9,  2.42,.4,.6,   4.1,.16,.35,  5.9,.06,.2
gi_glass   ftgen 0, 0, -18, -2, 1,.8,1, 1.011,.4,.8,  1.59,.4,.5,   2.32,.45,.6,  3.1,.2,.3,   4.25,.15,.25
gi_wood    ftgen 0, 0, -15, -2, 1,1,1,  1.58,.55,.7,  2.57,.45,.5,  4.1,.25,.3,   6.3,.12,.2
gi_carton  ftgen 0, 0, -18, -2, 1,1,1,  1.47,.7,.8,   2.09,.6,.6,   2.9,.5,.45,   4.3,.3,.35,  6.7,.15,.25
gi_dough   ftgen 0, 0,  -9, -2, 1,1,1,  1.9,.4,.55,   3.2,.15,.3
gi_string  ftgen 0, 0, -18, -2, 1,.9,1, 2,.55,.7,     3,.35,.5,     4,.16,.35,    5.01,.1,.25, 6.02,.05,.2

; The modes of a material from the given place in its table on. The shrillest are left out.
opcode modes, a, kio
  kpitch, imaterial, iplace xin
  kfrequency = kpitch * table:i(iplace, imaterial)
  aring expon table:i(iplace + 1, imaterial), p3 * table:i(iplace + 2, imaterial), table:i(iplace + 1, imaterial) / 300
  asound poscil aring * limit:k((12000 - kfrequency) / 6000, 0, 1), kfrequency
  if iplace + 3 < ftlen(imaterial) then
    asound += modes(kpitch, imaterial, iplace + 3)
  endif
  xout asound
endop

; Keeps one band of a flat spectrum, at the same power whatever its width.
opcode colour, a, aki
  asound, kband, iq xin
  asound butterbp asound, kband, kband / iq
  asound butterlp asound, min(kband * 2.2, 12000)
  xout butterhp(asound, kband / 3) * sqrt(sr * iq / (kband * $M_PI))
endop

; A tremble: flutter (0 to 1) deep, rate times a second.
opcode tremble, a, 0
  xout 1 - knob("flutter", 0) * (0.5 + poscil:a(0.5, knob("rate", 20), gi_cosine))
endop

; One blow on a thing made `of` a material, ringing at `pitch` and dying away over the note.
instr strike
  play modes(knob("pitch", 440), fixed("of", gi_wood)), 0.0015, 0.01
endin

; Hiss, wind and whoosh: noise round `band` Hz, the narrower the higher `q` is.
instr air
  play colour(noise(0.9, 0), knob("band", 2000), fixed("q", 1.5)) * tremble(), 0.005, 0.02
endin

; Paper, leaves and crumbs: `grains` tiny snaps a second.
instr rustle
  kgrains = knob("grains", 300)
  asnaps dust2 0.9 * sqrt(sr / kgrains), kgrains
  asoftened = 1.6 * tanh(colour(asnaps, knob("band", 3000), fixed("q", 1.2)) / 1.3)
  play asoftened * tremble(), 0.004, 0.02
endin

; A bubble starts at `pitch` and climbs by the factor `climb` as it dies away.
instr bubble
  ipitch = fixed("pitch", 600)
  apitch expon ipitch, p3, ipitch * fixed("climb", 2)
  aring transeg 1, p3, -3.5, 0
  play poscil:a(aring, apitch) + poscil:a(0.12 * aring * aring, 2 * apitch), 0.003, 0.005
endin

; Slide whistles, birds and springs. `bright` (0 to 1) adds overtones; `wobble` is a vibrato in
; semitones, `rate` times a second.
instr whistle
  kpitch = knob("pitch", 800) * semitone(poscil:k(knob("wobble", 0), knob("rate", 6)))
  kbright = knob("bright", 0.1)
  asound gbuzz 1 / (1 - kbright) * sqrt(1 - kbright ^ 2), kpitch, int(11000 / kpitch), 1, kbright, gi_cosine
  play asound * tremble(), 0.012, 0.03
endin

; Hinges, frogs and wet nozzles: a thing that sticks and slips `pitch` times a second, `rough`ly,
; in a body that rings at `band` Hz and above.
instr creak
  kpitch = knob("pitch", 80) * (1 + knob("rough", 0.05) * randomi:k(-1, 1, 70, 3))
  kband = knob("band", 700)
  iq = fixed("q", 8)
  apulses gbuzz 1, kpitch, int(9000 / kpitch), 1, 1, gi_cosine
  apulses *= 0.3 * sqrt(sr / kpitch)
  asound = colour(apulses, kband, iq) + 0.55 * colour(apulses, kband * 2.3, iq) + 0.2 * colour(apulses, kband * 3.7, iq)
  play asound * tremble() * 0.6, 0.012, 0.03
endin

; A bee's wings, beating `pitch` times a second and never quite steadily.
instr wings
  kpitch = knob("pitch", 220) * (1 + knob("rough", 0.02) * jspline:k(1, 8, 20))
  abeat gbuzz 2.5, kpitch, 28, 1, 0.84, gi_cosine
  abody = 0.5 * abeat + butterbp(abeat, kpitch * 3.2, 400) + 1.4 * butterbp(abeat, kpitch * 9, 900)
  awind = 0.25 * abeat * colour(noise(0.9, 0), 2600, 1)
  play (abody + awind) * tremble(), 0.03, 0.05
endin
