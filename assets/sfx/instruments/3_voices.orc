; A child's voice: vocal folds and breath, shaped by the resonances of a small mouth.

; Mouth shapes:           F1    F2    F3    muffled above  loudness
gi_ee ftgen 0, 0, -5, -2, 400,  3050, 3750, 5000,          0.7
gi_ih ftgen 0, 0, -5, -2, 540,  2700, 3600, 6000,          0.85
gi_eh ftgen 0, 0, -5, -2, 720,  2500, 3550, 6000,          0.95
gi_ae ftgen 0, 0, -5, -2, 1000, 2150, 3350, 6000,          1
gi_ah ftgen 0, 0, -5, -2, 1030, 1400, 3200, 6000,          1
gi_uh ftgen 0, 0, -5, -2, 820,  1600, 3350, 6000,          0.95
gi_aw ftgen 0, 0, -5, -2, 760,  1120, 3200, 6000,          1
gi_oh ftgen 0, 0, -5, -2, 590,  1020, 3200, 6000,          0.95
gi_oo ftgen 0, 0, -5, -2, 430,  950,  3200, 5000,          0.75
gi_w  ftgen 0, 0, -5, -2, 370,  760,  3100, 2500,          0.45
gi_l  ftgen 0, 0, -5, -2, 420,  1600, 3700, 2200,          0.45
gi_m  ftgen 0, 0, -5, -2, 310,  1350, 2900, 1300,          0.5
gi_n  ftgen 0, 0, -5, -2, 320,  2000, 3200, 1200,          0.45

; A resonance that leaves low frequencies as they are, so that several can follow each other.
opcode formant, a, akk
  asound, kcentre, kwidth xin
  kradius = exp(-$M_PI * kwidth / sr)
  kpull = 2 * kradius * cos(2 * $M_PI * kcentre / sr)
  xout biquad(asound, 1 - kpull + kradius ^ 2, 0, 0, 1, -kpull, kradius ^ 2)
endop

; The mouth, following the knob `mouth`. Its output keeps one level, whichever overtones it favours.
opcode tract, a, aii
  asound, ismall, idamping xin
  kfrom, kto, kshare between contour("mouth", gi_ah)
  kshare = 0.5 - 0.5 * cos(kshare * $M_PI)
  kshape[] init 5
  kcolumn = 0
  while kcolumn < 5 do
    kshape[kcolumn] = tablekt:k(kcolumn, kfrom) * (1 - kshare) + tablekt:k(kcolumn, kto) * kshare
    kcolumn += 1
  od
  asound formant asound, kshape[0] * ismall, 140 * idamping
  asound formant asound, kshape[1] * ismall, 170 * idamping
  asound formant asound, kshape[2] * ismall, 220 * idamping
  asound formant asound, 4400 * ismall, 380 * idamping
  asound formant asound, 5500 * ismall, 800 * idamping
  asound butterlp asound, kshape[3]
  asteady = 0.6
  xout balance2(asound, asteady, 18) * kshape[4]
endop

; `pitch` is the tune of the voice and `wobble` its vibrato in semitones. `voiced` goes from
; a whisper (0) to a clear tone (1).
opcode child, 0, i
  ismall xin
  ifirst = fixed("pitch", 330)
  kpitch portk knob("pitch", 330), 0.014, ifirst
  kvibrato poscil knob("wobble", 0.12), 6.2 + jspline:k(0.8, 1, 3)
  kpitch *= semitone(kvibrato + jspline:k(0.2, 6, 16) + randomi:k(-0.1, 0.1, 140, 3))
  kvoiced = knob("voiced", 1)

  ; The softer the voice, the duller the folds.
  afolds gbuzz 1, kpitch, 24, 1, 0.99, gi_cosine
  afolds tone afolds, 800
  afolds tone afolds, 1200 + 6000 * kvoiced ^ 2
  ashimmer = 1 + randomi:a(-0.06, 0.06, 60, 3)

  ; Breath escapes in puffs, once each time the folds open.
  abreath = noise(1, 0) * (1 + poscil:a(0.7 * kvoiced, kpitch, gi_cosine))
  abreath atone abreath, 900

  avoice = tract(afolds, ismall, 1) * ashimmer * kvoiced + tract(abreath, ismall, 1.8) * (0.3 - 0.255 * kvoiced)
  play avoice, 0.03, 0.06
endop

instr boy
  child 0.98
endin

instr girl
  child 1.07
endin

; Breath alone, through the same `mouth`.
instr breath
  play tract(atone(noise(1, 0), 600), 1, 2.2) * tremble(), 0.04, 0.08
endin
