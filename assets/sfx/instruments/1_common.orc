; What every instrument stands on. The baker stores each knob of a note as a table of
; (place, value) pairs on the channel "NOTE.KNOB", and passes the note's number as p4.

ksmps = 16
nchnls = 1
0dbfs = 1

ga_mix init 0
gi_cosine ftgen 0, 0, 8192, 11, 1

; The table of a knob; a flat one when the note leaves the knob alone.
opcode contour, i, Si
  Sname, idefault xin
  Schannel sprintf "%d.%s", p(4), Sname  ; a plain p4 does not reach into nested opcodes
  itable chnget Schannel
  if itable == 0 then
    itable ftgen 0, 0, -4, -2, 0, idefault, 1, idefault
  endif
  xout itable
endop

; The two values of a contour that the note is now between, and how far it has come.
opcode between, kkk, i
  itable xin
  know = timeinsts() / p3
  kpoint init 0
  if kpoint + 4 < ftlen(itable) && know > table:k(kpoint + 2, itable) then
    kpoint += 2
  endif
  kleft table kpoint, itable
  kright table kpoint + 2, itable
  xout table:k(kpoint + 1, itable), table:k(kpoint + 3, itable), limit:k((know - kleft) / (kright - kleft), 0, 1)
endop

; A knob that may move during the note.
opcode knob, k, Si
  Sname, idefault xin
  kfrom, kto, kshare between contour(Sname, idefault)
  xout kfrom + (kto - kfrom) * kshare
endop

; A knob that is read once.
opcode fixed, i, Si
  Sname, idefault xin
  xout table:i(1, contour(Sname, idefault))
endop

; Sends a note to the room. Every instrument has these knobs: gain (dB), swell (a contour from
; 0 to 1), and rise and fall (seconds of fading at its ends).
opcode play, 0, aii
  asound, irise, ifall xin
  aends linen 1, fixed("rise", irise), p3, fixed("fall", ifall)
  aswell interp knob("swell", 1)
  ga_mix += asound * sin(limit:a(aends, 0, 1) * $M_PI_2) * aswell * ampdb(fixed("gain", 0))
endop

; The recipe's score, as FluidSynth performed it.
instr band
  aleft, aright diskin2 "score.wav"
  play 2 * (aleft + aright), 0.001, 0.1
endin
