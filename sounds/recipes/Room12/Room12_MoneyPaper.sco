i "crackle" 0   .25 -13 3400 160   ; the note is smoothed out
i "swish"   .2  .25 -17 1800 2800  ; and slid over the glass
i "metal"   .48 .05 -20 2100       ; two clips take it
i "metal"   .57 .05 -21 2300
