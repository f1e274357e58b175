i "metal"   0   .1  -12 680      ; the handle
i "crackle" .06 .3  -13 3600 160 ; frost breaks
i "thud"    .16 .15 -9  135      ; the seal lets go
i "hiss"    .24 .7  -24 4200     ; cold air rolls out
