; The small, soft room in which everything is heard. It is defined last so that it runs last.

; p4 is the level of the reverberation in dB.
instr room
  ilength = 16384
  iecho ftgen 0, 0, ilength, -2, 0
  iplace = 0
  while iplace < ilength do
    tablew random:i(-1, 1) * exp(-6 * iplace / ilength) * sqrt(36 / ilength), iplace, iecho
    iplace += 1
  od
  adry butterhp ga_mix, 55
  awet ftconv butterlp(butterhp(adry, 250), 4500), iecho, 512
  out adry + awet * ampdb(p4)
  ga_mix = 0
endin
