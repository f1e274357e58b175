; level -26
i "metal" 0   .3  -10 880  ; one end lands
i "metal" .07 .35 -14 1170 ; then the other
