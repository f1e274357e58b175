; level -23
i "slide" 0   .3  -14 340 220 320 ; two drawers run out
i "metal" .28 .06 -20 1400        ; a handle shakes
i "metal" .4  .14 -11 380         ; and each goes home
i "metal" .49 .16 -12 320
