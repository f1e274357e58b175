i "ratchet" 0    .12 -20 1800 20 24    ; the hammer is cocked
i "blast"   .25  .7  -7  85            ; the shot
i "metal"   .28  .5  -14 1500          ; hits the padlock
i "rattle"  .5   .6  -16 1100 34       ; the chain runs out
i "bounce"  .9   .5  -15 420 "metal"   ; the lock falls
i "creak"   1.35 .9  -14 240 35 100    ; the doors swing
