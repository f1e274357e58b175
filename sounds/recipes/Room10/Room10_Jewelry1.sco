; level -23
i "rattle" 0   .35 -13 2100 52 ; fine links slide
i "chime"  .28 .5  -19 93      ; a pendant rings
