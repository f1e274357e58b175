; Both scraps sound it at once.
; level -26
i "crackle" 0   .3  -14 3000 160  ; the scrap is unfolded
i "thud"    .32 .1  -15 170       ; pressed in
i "swish"   .4  .28 -16 1800 2600 ; and smoothed
